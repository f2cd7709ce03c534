#pragma once
// What every kobrix2 problem start and its step and answer hooks do alike, on the
// framework's problem start: the opening (badge and frame from (48, 63) to (448, 99)), the
// rows 54 px apart with the instruction and the exercise, the one answer field with what it
// accepts, the guidance, and the worked lines below the exercise.
#include <string>

#include "framework/display/fraction_text.h"
#include "framework/state/drill.h"
#include "framework/state/entry.h"

namespace kobrix2 {

using drill::Next;

// IM = k, CCC1 = 7, work area cleared, badge and frame drawn, answer fields 1 to 5 emptied.
void OpenKobrix2Problem(drill::Drill& d, float k);

// The layout grid (X(31) = 64, rows Y(31..36) = 288 ... 558, 54 px apart), the instruction
// "次の計算をしなさい。" and the exercise in colour 15 at (X(31) + dx, Y(31)).
void DrawExercise(drill::Drill& d, float dx, const std::string& exercise);

// Where a start keeps the one answer it is built for, and what else it accepts.
enum class AnswerKept {
  PartWithTemplates,  // TKAI$(1,1); also the fixed extra answers "mk" and the minus pair
  PartAlone,          // TKAI$(1,1), and nothing else
  Whole,              // TKAI1$, and nothing else
};

// One answer field with blank labels, the accepted strings (set after every routine that
// overwrites TKAI1$) and the third form, the guidance "2x+3 のように文字の項を先に入力" at
// (432, 536), KAI = 0; the start returns what this returns: the attempt loop.
Next CloseKobrix2Problem(drill::Drill& d, const std::string& answer, AnswerKept kept);

// A worked step in colour 15 at (X(31) + 16, Y(row)); XI1, YI1 keep the pen behind it, and
// a remark follows in colour 11 at (XI1 + 64, YI1).
void DrawWorkedStep(drill::Drill& d, int row, const std::string& line,
                    const std::string& remark = "");
// The result that closes a worked answer: the same place, colour 13, no remark.
void DrawWorkedResult(drill::Drill& d, int row, const std::string& line);

// The exercises and worked lines stack their fractions with the notation's "ﾀ" markers.
using drill::StackedFraction;

// The remarks beside the worked lines that several problems share.
const std::string& UseDistributiveLaw();      // "分配法則を使う"
const std::string& RemoveBracketAndReduce();  // "分配法則で（　）をはずし、約分する"
const std::string& RemoveBracketsByTheLaw();  // "分配法則を利用してかっこをはずす"
const std::string& Simplify();                // "式を簡単にする"

}  // namespace kobrix2
