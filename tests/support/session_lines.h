#pragma once
// Reading a whole session's trace lines (from Replay): the progress marks, the problem badges,
// the last text drawn and the last-problem menu that every program ends a pass with. Header only.
#include <algorithm>
#include <string>
#include <vector>

namespace drilltest {

// The line of the menu after the last problem of a program.
inline const char* LastProblemMenuLine() {
  return "TEXT\t16\t594\t1\t1\t15\t☆この問題をもう１度練習する…１    ☆１番から練習する…２    "
         "☆「内容」に戻る…３";
}

// The mark ("○" or "×") in the lower half of progress cell k.
inline std::string ProgressMark(int k, const char* mark) {
  return "TEXT\t" + std::to_string(8 * (30 + 2 * (k - 1))) + "\t18\t0\t0\t11\t" + mark;
}

// The number of problem k in its badge.
inline std::string ProblemBadge(int k) {
  return "TEXT\t" + std::string(k < 10 ? "12" : "4") + "\t81\t1\t1\t5\t " + std::to_string(k);
}

inline long Count(const std::vector<std::string>& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

// The lines that hold the text anywhere (a prompt, whatever its place and colour).
inline long CountContaining(const std::vector<std::string>& lines, const std::string& text) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The last TEXT line of the trace: what the session drew last.
inline std::string LastText(const std::vector<std::string>& lines) {
  std::string last;
  for (const auto& l : lines)
    if (l.rfind("TEXT\t", 0) == 0) last = l;
  return last;
}

}  // namespace drilltest
