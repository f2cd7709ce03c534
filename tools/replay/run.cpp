// Runs one program on the headless screen.
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>

#include "framework/shell/shell.h"
#include "screen/errors.h"
#include "tools/replay/replay.h"

namespace replay {
namespace {

// Why a file operation failed, as the system puts it (errno just after the failure).
std::string Reason(int error = errno) { return error != 0 ? std::strerror(error) : "reason unknown"; }

// Opens the trace file and tries the picture file, so that an output that cannot be written
// is told before the run, not after it. The message, or "" when both are fine.
std::string OpenOutputs(const Options& options, std::ofstream& trace) {
  errno = 0;
  if (options.trace_path) {
    trace.open(*options.trace_path, std::ios::out | std::ios::trunc);
    if (!trace) return "cannot write the trace file " + *options.trace_path + ": " + Reason();
  }
  if (options.png_path && !std::ofstream(*options.png_path, std::ios::out | std::ios::trunc))
    return "cannot write the picture file " + *options.png_path + ": " + Reason();
  return "";
}

// The run itself; its exit status.
int RunOn(TypingScreen& screen, const Options& options, std::ofstream& trace, std::ostream& err) {
  // The system's reason is kept from the first write that fails; later ones are skipped.
  int trace_error = 0;
  if (trace.is_open())
    screen.SetTraceSink([&trace, &trace_error](const std::string& line) {
      if (!trace) return;
      errno = 0;
      trace << line << '\n';
      if (!trace) trace_error = errno;
    });
  screen.AddKeys(options.keys);
  const int status = drill::RunDrill(screen, *options.program);
  if (options.png_path) screen.WritePng(*options.png_path);
  if (trace) {
    errno = 0;
    trace.flush();
    if (!trace) trace_error = errno;
  }
  if (trace.is_open() && !trace) {
    err << "replay: writing the trace file " << *options.trace_path << " failed: " << Reason(trace_error)
        << "\n";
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
