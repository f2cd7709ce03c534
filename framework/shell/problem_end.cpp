// Problem end and the menus that follow it.
#include <string>

#include "framework/answer/answer.h"
#include "framework/shell/shell.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"

namespace drill {
namespace {

constexpr float kMenuX = 16, kMenuY = 594;

void DrawMenuText(Drill& d, const std::string& text) {
  d.screen.SYMBOL(kMenuX, kMenuY, text, 1, 1, 15);
}

Next RepeatProblem(Drill& d) {
  FlushKeys(d);
  return StartSlot(d, d.IM);
}

Next GoOnToTheNextProblem(Drill& d) {
  FlushKeys(d);
  return StartSlot(d, d.IM + 1);
}

Next NewPassFromProblemOne(Drill& d) {
  d.TAI_s = "1";
  return Goto(StartRound);
}

Next BackToTheTitleMenu(Drill&) { return Goto(TitleMenu); }

struct MenuChoice {
  const char* key;
  Next (*choose)(Drill&);
};

// A menu at the foot of the screen waits without limit for one of its digits; every other
// key is read and dropped. It draws its line once and then polls: the picture is the same as
// redrawing it before every poll, without a window kept busy redrawing.
template <size_t N>
Next RunMenu(Drill& d, const std::string& text, const MenuChoice (&choices)[N]) {
  DrawMenuText(d, text);
  for (;;) {
    d.I_s = d.screen.INKEY_s();
    for (const MenuChoice& c : choices)
      if (d.I_s == c.key) return c.choose(d);
  }
}

}  // namespace

Next FinishProblem(Drill& d) {
  d.JAKAI3 += 1;
  DrawPracticeCount(d);
  d.SFU_a(d.IM) = 1;
  return Goto(d.IM == d.SAIGO ? LastProblemMenu : NextProblemMenu);
}

Next LastProblemMenu(Drill& d) {
  static constexpr MenuChoice kChoices[] = {
      {"1", RepeatProblem}, {"2", NewPassFromProblemOne}, {"3", BackToTheTitleMenu}};
  return RunMenu(
      d, "☆この問題をもう１度練習する…１    ☆１番から練習する…２    ☆「内容」に戻る…３"_sj,
      kChoices);
}

Next NextProblemMenu(Drill& d) {
  static constexpr MenuChoice kChoices[] = {{"1", RepeatProblem}, {"2", GoOnToTheNextProblem}};
  return RunMenu(d, "☆もう１度練習する…１    ☆次に進む…２"_sj, kChoices);
}

Next RepeatRequiredNotice(Drill& d) {
  DrawMenuText(d, "ヒントなしで正解にならなければ先に進めません。もう１度します。"_sj);
  WaitSpaceKey(d);
  d.screen.LINE(16, 592, 16 + 960, 592 + 180, 0, 2);
  return StartSlot(d, d.IM);
}

}  // namespace drill
