#pragma once
// Work members that only the drill shell uses (title menu, progress bar), and the handful of
// run-time links the trampoline sets up before the first entry runs.
#include <string>

namespace drill {

struct Drill;
struct ProgramInfo;

struct ShellMembers {
  // Title menu: the number of problems as text without blanks.
  std::string BB_s;

  // Progress bar: left, right and top edge of the bar (XJ1 ends at the last cell number's
  // x), the separator being drawn, and the top left of the last progress mark.
  float XJ1 = 0, XJ2 = 0, YJ1 = 0;
  float XJ = 0;
  float XAA = 0, YAA = 0;

  // The program being run: start-up takes its title and number of problems from here.
  const ProgramInfo* program_info = nullptr;

  // The answer reading the attempt loop calls; null means the answer engine's ReadAnswer.
  // Tests put a scripted reading here.
  void (*read_answer)(Drill&) = nullptr;

  // True from a problem's start until its first attempt that ends with a verdict: that
  // attempt, not an overflowing one, is the one the progress bar records.
  bool first_verdict_pending = false;
};

}  // namespace drill
