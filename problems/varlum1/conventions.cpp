#include "problems/varlum1/conventions.h"

#include <utility>

#include "framework/answer/answer.h"
#include "framework/display/display.h"
#include "framework/shell/shell.h"
#include "screen/cp932.h"

namespace varlum1 {

using drill::Drill;

void OpenProblem(Drill& d, float k, float wx2, float wy2) {
  d.IM = k;
  d.CCC1 = 7;
  drill::ClearWorkArea(d);
  d.WX1 = 48;
  d.WY1 = 63;
  d.WX2 = wx2;
  d.WY2 = wy2;
  drill::DrawProblemNumber(d);
  for (int i = 1; i <= 5; ++i) {
    d.TANI_sa(i).clear();
    d.KKAI_sa(i).clear();
    d.TKAI_sa(i, 1).clear();
  }
}

void SetProblemGrid(Drill& d) {
  d.X_a(31) = 64;
  for (int i = 32; i <= 34; ++i) d.X_a(i) = d.X_a(i - 1) + 320;
  d.Y_a(31) = 288;
  for (int i = 32; i <= 36; ++i) d.Y_a(i) = d.Y_a(i - 1) + 36;
}

drill::Next CloseProblem(Drill& d, const std::string& guidance) {
  d.TKAI2_s.clear();
  d.SKAI_s = d.TKAI_sa(1, 1) + d.TKAI_sa(2, 1) + d.TKAI_sa(3, 1) + d.TKAI_sa(4, 1) + d.TKAI_sa(5, 1);
  DrawAt(d, d.KAIX - 48, d.KAIY - 40, 11, guidance);
  d.KAI = 0;
  return drill::Goto(drill::AttemptLoop);
}

void SetLetterTable(Drill& d) {
  static const char* const kLetters[] = {"a", "b", "x", "y", "c"};
  for (int i = 1; i <= 5; ++i) d.X_sa(i) = kLetters[i - 1];
}

void DrawTwoLetters(Drill& d, float& first_pick, float& second_pick, std::string& first,
                    std::string& second) {
  SetLetterTable(d);
  first_pick = d.scr.RND_INT(3, 1);
  first = d.X_sa(first_pick);
  for (float i = first_pick; i <= 3; ++i) d.X_sa(i) = d.X_sa(i + 1);
  second_pick = d.scr.RND_INT(3, 1);
  second = d.X_sa(second_pick);
  if (scr::ASC(first) > scr::ASC(second)) std::swap(first, second);
}

void DrawAt(Drill& d, float x, float y, float colour, const std::string& text) {
  d.X = x;
  d.Y = y;
  d.CCC1 = colour;
  d.AA_s = text;
  drill::DrawExpression(d);
}

void DrawInstruction(Drill& d, const std::string& text) { DrawAt(d, 64, 72, 15, text); }

void DrawQuestion(Drill& d, const std::string& text) {
  DrawAt(d, d.X_a(31), d.Y_a(31), 15, text);
}

void DrawWorkedAnswer(Drill& d, const std::string& text) {
  DrawAt(d, d.X_a(31) + 16, d.Y_a(33), 13, text);
}

const std::string& NotationInstruction() {
  return "次の式を文字式の表し方にしたがって書きなさい。"_sj;
}

void SetAnswerSlots(Drill& d, const std::string& label, const std::string& after,
                    const std::string& after_second) {
  d.KOTAE_SU = 1;
  d.KOTAE_SU1 = d.KOTAE_SU;
  d.TANI_sa(0) = label;
  d.TANI_sa(1) = after;
  d.TANI_sa(2) = after_second;
  d.TANI_sa(3) = " 　"_sj;
  d.TANI_sa(4) = " 　"_sj;
}

void StoreAnswers(Drill& d, const std::string& expected, const std::string& alternative) {
  d.TKAI_sa(1, 1) = Stripped(d, expected);
  d.TKAI_sa(1, 2) = Stripped(d, alternative);
  d.TKAI1_s = d.TKAI_sa(1, 2);
}

std::string Stripped(Drill& d, const std::string& text) {
  d.A_s = text;
  drill::StripMarkup(d);
  return d.A_s;
}

}  // namespace varlum1
