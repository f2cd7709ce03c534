#pragma once
// A kobrix2 drill state on the headless screen, with the program's slot table and members in
// place, and the checks that read what its problems drew (tests/support does the work).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/problem/problem_start.h"
#include "problems/kobrix2/program.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/program_fixture.h"
#include "tests/support/verdicts.h"

namespace kobrix2test {

using drilltest::Pick;
using drilltest::Typed;

struct Kobrix2Fixture : drilltest::AnswerFixture {
  Kobrix2Fixture() : AnswerFixture(kobrix2::Program()) {}
};

// The one answer a start is built for: kept in SKAI$ (problems 1 to 6, which keep it as the
// first part) or, where SKAI$ is empty, in TKAI1$ (7 to 10, which keep it as the whole answer).
inline const std::string& BuiltAnswer(const drill::Drill& d) {
  return d.SKAI_s.empty() ? d.TKAI1_s : d.SKAI_s;
}

// The random values that make the draws of different values take these list positions:
// draw j picks among 4, 3, 3 and 2 positions.
inline std::vector<float> Positions(const std::vector<int>& positions) {
  const float kCount[] = {4, 3, 3, 2};
  std::vector<float> values;
  for (size_t j = 0; j < positions.size(); ++j)
    values.push_back(Pick(static_cast<float>(positions[j]), kCount[j], 1));
  return values;
}

// The letter choice: P = 1 gives set 1 the letter a (and set 2 x), P = 2 the other way.
inline float LetterChoice(int p) { return Pick(static_cast<float>(p), 2, 1); }

inline std::vector<float> Joined(std::vector<std::vector<float>> parts) {
  std::vector<float> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The TEXT lines that the expression renderer makes of text (CP932, markers included) at
// (x, y) in the colour.
inline std::vector<std::string> GlyphsOf(const std::string& text, float x, float y, float colour) {
  static drilltest::DrillFixture renderer;
  renderer.TakeTrace();
  drill::DrawAt(renderer.d, x, y, colour, text);
  std::vector<std::string> glyphs;
  for (const auto& line : renderer.TakeTrace())
    if (line.rfind("TEXT\t", 0) == 0) glyphs.push_back(line);
  return glyphs;
}

// The trace holds exactly the glyphs of text at (x, y) in the colour, one after the other.
inline bool Drew(const std::vector<std::string>& trace, const std::string& text, float x, float y,
                 float colour) {
  std::vector<std::string> texts;
  for (const auto& line : trace)
    if (line.rfind("TEXT\t", 0) == 0) texts.push_back(line);
  const std::vector<std::string> glyphs = GlyphsOf(text, x, y, colour);
  return !glyphs.empty() &&
         std::search(texts.begin(), texts.end(), glyphs.begin(), glyphs.end()) != texts.end();
}

}  // namespace kobrix2test
