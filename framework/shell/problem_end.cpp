// Problem end and the menus that follow it.
#include <string>

#include "framework/answer/answer.h"
#include "framework/shell/drill.h"
#include "framework/shell/shell.h"
#include "screen/cp932.h"

namespace drill {
namespace {

constexpr float kMenuX = 16, kMenuY = 594;

void DrawMenuText(Drill& d, const std::string& text) {
  d.scr.SYMBOL(kMenuX, kMenuY, text, 1, 1, 15);
}

// The menus draw their line once and then poll: the picture is the same as redrawing it
// before every poll, without a window kept busy redrawing.
void ReadMenuKey(Drill& d) { d.I_s = d.scr.INKEY_s(); }

}  // namespace

Next FinishProblem(Drill& d) {
  d.JAKAI3 += 1;
  DrawPracticeCount(d);
  d.SFU_a(d.IM) = 1;
  return Goto(d.IM == d.SAIGO ? LastProblemMenu : NextProblemMenu);
}

Next LastProblemMenu(Drill& d) {
  DrawMenuText(d, "☆この問題をもう１度練習する…１    ☆１番から練習する…２    ☆「内容」に戻る…３"_sj);
  for (;;) {
    ReadMenuKey(d);
    if (d.I_s == "1") {
      FlushKeys(d);
      return StartSlot(d, d.IM);
    }
    if (d.I_s == "2") {
      d.TAI_s = "1";
      return Goto(StartRound);
    }
    if (d.I_s == "3") return Goto(TitleMenu);
  }
}

Next NextProblemMenu(Drill& d) {
  DrawMenuText(d, "☆もう１度練習する…１    ☆次に進む…２"_sj);
  for (;;) {
    ReadMenuKey(d);
    if (d.I_s == "1") {
      FlushKeys(d);
      return StartSlot(d, d.IM);
    }
    if (d.I_s == "2") {
      FlushKeys(d);
      return StartSlot(d, d.IM + 1);
    }
  }
}

Next RepeatRequiredNotice(Drill& d) {
  DrawMenuText(d, "ヒントなしで正解にならなければ先に進めません。もう１度します。"_sj);
  WaitSpaceKey(d);
  d.scr.LINE(16, 592, 16 + 960, 592 + 180, 0, 2);
  return StartSlot(d, d.IM);
}

}  // namespace drill
