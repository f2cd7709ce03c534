#pragma once
// A drill state ready for one answer: function keys as start-up assigns them, the answer line
// at (480, 576), a one-part answer with two blanks before the field. Keys are typed with the
// replay tool's script syntax.
#include <string>
#include <vector>

#include "framework/answer/answer.h"
#include "framework/state/entry.h"
#include "screen/cp932.h"
#include "screen/errors.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/function_keys.h"

namespace drilltest {

struct EditorFixture : DrillFixture {
  EditorFixture() {
    AssignFunctionKeys(screen);
    screen.SetIdlePollLimit(5);
    d.TANI_sa(0) = "  ";
    d.KOTAE_SU = 1;
    d.KOTAE_SU1 = 1;
    TakeTrace();
  }

  // One accepted answer for a one-part problem, as a problem start stores it.
  void Accept(const std::string& answer) {
    d.TKAI_sa(1, 1) = answer;
    d.SKAI_s = answer;
  }
  // Two parts with their expected texts; the whole answer is their join.
  void AcceptParts(const std::string& first, const std::string& second) {
    d.KOTAE_SU = 2;
    d.TKAI_sa(1, 1) = first;
    d.TKAI_sa(2, 1) = second;
    d.SKAI_s = first + second;
  }

  enum class End { Returned, Waiting, Overflow };
  // Types the keys into one attempt. Returned: ReadAnswer judged (FF is the verdict);
  // Waiting: the keys ran out with the editor still open (its state can be read);
  // Overflow: the line filled up and the attempt was abandoned.
  End Type(const std::string& keys) {
    screen.AddKeys(keys);
    try {
      drill::ReadAnswer(d);
      return End::Returned;
    } catch (const scr::ScriptExhausted&) {
      return End::Waiting;
    } catch (const drill::AnswerOverflow&) {
      return End::Overflow;
    }
  }
  // The text ReadAnswer judged: it is right exactly when it equals SKAI_s.
  bool JudgedAs(const std::string& keys, const std::string& text) {
    Accept(text);
    return Type(keys) == End::Returned && d.FF == 2;
  }

  // Pixels of the answer line's surroundings that differ between two screens.
  static int DifferingPixels(const EditorFixture& a, const EditorFixture& b) {
    int differing = 0;
    for (int y = 500; y < 660; ++y)
      for (int x = 400; x < 1000; ++x)
        if (a.screen.PixelColour(x, y) != b.screen.PixelColour(x, y)) ++differing;
    return differing;
  }

  // Trace lines of one kind ("TEXT", "LINE", "CIRCLE") recorded so far.
  std::vector<std::string> Lines(const std::string& kind) const { return OfKind(trace, kind); }
  // Lines recorded after the n-th key was handed to the program (n = 0: all of them).
  std::vector<std::string> AfterKey(int n) const {
    std::vector<std::string> out;
    int keys = 0;
    for (const auto& l : trace) {
      if (keys >= n) out.push_back(l);
      if (l.rfind("KEY\t", 0) == 0) ++keys;
    }
    return out;
  }
  static std::vector<std::string> OfKind(const std::vector<std::string>& lines,
                                         const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.rfind(kind + "\t", 0) == 0) out.push_back(l);
    return out;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }
  static std::string Text(float x, float y, int colour, const std::string& utf8) {
    return "TEXT\t" + N(x) + "\t" + N(y) + "\t1\t1\t" + std::to_string(colour) + "\t" + utf8;
  }
  static std::string Box(float x1, float y1, float x2, float y2) {
    return "LINE\t" + N(x1) + "\t" + N(y1) + "\t" + N(x2) + "\t" + N(y2) + "\t0\t2\t-1\t0";
  }
  static std::string Line(float x1, float y1, float x2, float y2, int colour) {
    return "LINE\t" + N(x1) + "\t" + N(y1) + "\t" + N(x2) + "\t" + N(y2) + "\t" +
           std::to_string(colour) + "\t0\t-1\t0";
  }
  static std::string Disc(float cx, float cy, int colour) {
    return "CIRCLE\t" + N(cx) + "\t" + N(cy) + "\t4\t" + std::to_string(colour) + "\t1\t0\t1\t" +
           std::to_string(colour);
  }
  static std::string N(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
};

}  // namespace drilltest
