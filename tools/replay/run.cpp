// Runs one program on the headless screen.
#include <exception>
#include <fstream>

#include "framework/shell/shell.h"
#include "screen/errors.h"
#include "tools/replay/replay.h"

namespace replay {

int Run(const Options& options, std::ostream& err) {
  std::ofstream trace;
  if (options.trace_path) {
    trace.open(*options.trace_path, std::ios::out | std::ios::trunc);
    if (!trace) {
      err << "replay: cannot write the trace file " << *options.trace_path << "\n";
      return 2;
    }
  }
  // A picture that cannot be written is told before the run, not after it.
  if (options.png_path && !std::ofstream(*options.png_path, std::ios::out | std::ios::trunc)) {
    err << "replay: cannot write the picture file " << *options.png_path << "\n";
    return 2;
  }
  try {
    TypingScreen screen(options.time);
    if (trace.is_open())
      screen.SetTraceSink([&trace](const std::string& line) { trace << line << '\n'; });
    screen.AddKeys(options.keys);
    const int status = drill::RunDrill(screen, *options.program);
    if (options.png_path) screen.WritePng(*options.png_path);
    trace.flush();
    if (trace.is_open() && !trace) {
      err << "replay: writing the trace file " << *options.trace_path << " failed\n";
      return 1;
    }
    return status;
  } catch (const std::exception& e) {
    err << "replay: " << options.program->name << " failed: " << e.what() << "\n";
    return 1;
  } catch (...) {
    err << "replay: " << options.program->name << " failed\n";
    return 1;
  }
}

}  // namespace replay
