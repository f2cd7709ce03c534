#pragma once
// The headless runner: one program, a fixed clock, a key script, an optional trace and PNG.
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "framework/state/entry.h"
#include "tools/replay/typing_screen.h"

namespace replay {

struct Options {
  const drill::ProgramInfo* program = nullptr;
  std::string time = "12:00:00";
  std::vector<scr::ScriptKey> keys;
  std::optional<std::string> trace_path;
  std::optional<std::string> png_path;
};

struct Usage {};  // --help
struct ListEveryProblemRun {};  // --every-problem-runs
struct ArgumentError {
  std::string message;  // one line, without the line end
};

using ParseResult = std::variant<Options, Usage, ListEveryProblemRun, ArgumentError>;

// Arguments after the tool's name.
ParseResult ParseArguments(const std::vector<std::string>& args);
const char* UsageText();

// Runs the program until {Close} or until the script is used up. Exit status: 0 when the
// run ended either way (a drill runtime error shows the error screen, which is a normal
// end); 2 when an output file cannot be opened; 1 for any other failure. Messages go to err.
int Run(const Options& options, std::ostream& err);

// The runs of tools/replay/trace_every_problem, one line each: the name of its trace file
// (without .trace), the program, the clock and the key script, separated by tabs.
void ListEveryProblemRuns(std::ostream& out);

}  // namespace replay
