// The title menu, view mode and the start-number entry.
#include <array>
#include <string>

#include "framework/answer/answer.h"
#include "framework/display/display.h"
#include "framework/shell/shell.h"
#include "framework/shell/title_menu_text.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"
#include "screen/numtext.h"

namespace drill {

std::array<MenuLine, 4> TitleMenuLines(const std::string& count) {
  return {{
      {320, 216, 15, "★ 練習"_sj + count + "題・・・・・・・・・・・・・１"_sj},
      {320, 270, 15, "★ 練習"_sj + count + "題を見る・・・・・・・・・・２"_sj},
      {320, 324, 15, "★ 終わる・・・・・・・・・・・・・・・３"_sj},
      {288, 432, 13, "実行途中で元に戻りたいときは、マウスで×をクリックする"_sj},
  }};
}

namespace {

// The title box starts 16 pixels left of the title and ends 16 right of n double-size
// cells: every character of the title counts as a two-byte one.
void DrawTitleBox(Drill& d) {
  d.K1 = 16 * (16 + 2 * static_cast<float>(scr::KLEN(d.TITLE_s)));
  d.K = 256;
  d.screen.LINE(d.K - 16, 70, d.K1 + 16, 143, 15, 2, 10);
  d.screen.SYMBOL(d.K, 90, d.TITLE_s, 2, 2, 13);
}

void DrawMenuLine(Drill& d, const MenuLine& line) {
  d.CCC1 = line.colour;
  d.X = line.x;
  d.Y = line.y;
  d.AA_s = line.text;
  DrawExpression(d);
}

bool IsTitleChoice(const std::string& key) { return !(key < "1" || key > "3"); }

}  // namespace

Next TitleMenu(Drill& d) {
  d.screen.CLS(static_cast<int>(d.O));
  DrawTitleBox(d);
  d.A_s = scr::STR4_s(d.SAIGO);
  RemoveSpaces(d);
  d.BB_s = d.A_s;
  for (const MenuLine& line : TitleMenuLines(d.BB_s)) DrawMenuLine(d, line);
  d.KOTAE_SU1 = 1;
  // Keys typed while the menu was drawn are not discarded: a 1, 2 or 3 acts at once.
  do {
    d.I_s = d.screen.INKEY_s();
  } while (!IsTitleChoice(d.I_s));
  switch (static_cast<int>(scr::VAL(d.I_s))) {
    case 1:
      return Goto(AskStartNumber);
    case 2:
      return Goto(ViewMode);
    default:
      return EndProgram();
  }
}

Next ViewMode(Drill& d) {
  d.FMIRU = 1;
  d.MIRU = 1;
  d.screen.CLS(static_cast<int>(d.O));
  d.screen.SYMBOL(100, 80, "問題を見る"_sj, 2, 2, 15);
  return Goto(ViewNextProblem);
}

Next ViewNextProblem(Drill& d) {
  FlushKeys(d);
  if (d.MIRU > d.SAIGO) {
    d.FMIRU = 0;
    return Goto(TitleMenu);
  }
  return StartSlot(d, d.MIRU);
}

// Asks until a number from 1 to SAIGO is typed. A rejected text is erased before the next
// asking: left there, the new keys would be drawn over it and the learner would read a blend
// of the two while the new text alone is read.
Next AskStartNumber(Drill& d) {
  d.screen.LINE(1, 252, 1 + 1280, 252 + 360, 0, 2);
  for (;;) {
    d.screen.SYMBOL(288, 270, "何番から始めますか　番号を入力し、Enter キーを押してください。"_sj, 1,
                    1, 13);
    d.X = 320;
    d.Y = 306;
    ReadTextLine(d);
    d.TAI_s = d.A_s;
    const float v = scr::VAL(d.TAI_s);
    if (!(v > d.SAIGO || v < 1)) return Goto(DrawPracticeScreen);
    EraseTextLine(d);
  }
}

}  // namespace drill
