// Runs one program on the headless screen.
#include <exception>
#include <fstream>

#include "framework/shell/shell.h"
#include "screen/errors.h"
#include "tools/replay/replay.h"

namespace replay {
namespace {

// Opens the trace file and tries the picture file, so that an output that cannot be written
// is told before the run, not after it. The message, or "" when both are fine.
std::string OpenOutputs(const Options& options, std::ofstream& trace) {
  if (options.trace_path) {
    trace.open(*options.trace_path, std::ios::out | std::ios::trunc);
    if (!trace) return "cannot write the trace file " + *options.trace_path;
  }
  if (options.png_path && !std::ofstream(*options.png_path, std::ios::out | std::ios::trunc))
    return "cannot write the picture file " + *options.png_path;
  return "";
}

// The run itself; its exit status.
int RunOn(TypingScreen& screen, const Options& options, std::ofstream& trace, std::ostream& err) {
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
}

}  // namespace

int Run(const Options& options, std::ostream& err) {
  std::ofstream trace;
  if (const std::string problem = OpenOutputs(options, trace); !problem.empty()) {
    err << "replay: " << problem << "\n";
    return 2;
  }
  try {
    TypingScreen screen(options.time);
    return RunOn(screen, options, trace, err);
  } catch (const std::exception& e) {
    err << "replay: " << options.program->name << " failed: " << e.what() << "\n";
    return 1;
  } catch (...) {
    err << "replay: " << options.program->name << " failed\n";
    return 1;
  }
}

}  // namespace replay
