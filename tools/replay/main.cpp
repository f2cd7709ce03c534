// build/replay PROGRAM [--time HH:MM:SS] [--keys SCRIPT | --keys-file FILE] [--trace FILE] [--png FILE]
// build/replay --every-problem-runs
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "tools/replay/replay.h"

// Turns the parsed arguments into an exit status: 2 for bad arguments, 0 for help and for the list
// of runs, and otherwise whatever Run returns.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const replay::ParseResult parsed = replay::ParseArguments(args);
  // Errors are checked first and go to standard error with a pointer to --help.
  if (const auto* error = std::get_if<replay::ArgumentError>(&parsed)) {
    std::cerr << "replay: " << error->message << " (replay --help)\n";
    return 2;
  }
  if (std::holds_alternative<replay::Usage>(parsed)) {
    std::cout << replay::UsageText();
    return 0;
  }
  if (std::holds_alternative<replay::ListEveryProblemRun>(parsed)) {
    replay::ListEveryProblemRuns(std::cout);
    return 0;
  }
  // Only Options is left among the four alternatives here, so std::get cannot throw.
  return replay::Run(std::get<replay::Options>(parsed), std::cerr);
}
