// The answer line and one attempt: the label, the empty field, the text after it; the editor
// runs inside ReadAnswer, which judges what it hands back.
#include <array>
#include <string>

#include "framework/answer/answer.h"
#include "framework/display/display.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"
#include "screen/errors.h"
#include "screen/keys.h"

namespace drill {

namespace {

// The drill state holds at most five answer parts (TKAI_sa, XW_a, YW_a); a problem that sets
// another count is a runtime error at once, not an index fault in the middle of an answer.
void CheckAnswerPartCount(const Drill& d) {
  const float n = d.KOTAE_SU;
  if (!(n >= 1 && n <= 5) || n != static_cast<float>(static_cast<int>(n)))
    throw scr::RuntimeError("answer part count outside 1 to 5");
}

struct SmallFrame {
  float left, top, right, bottom;  // offsets from the pen
};
constexpr std::array<SmallFrame, 3> kSmallFrames{{
    {-4, -2, 36, 18},
    {-4, 1, 36, 15},
    {-4, -1, 28, 17},
}};

void DrawSmallFrameOf(Drill& d, int n) {
  const SmallFrame& f = kSmallFrames[n];
  d.screen.LINE(d.X + f.left, d.Y + f.top, d.X + f.right, d.Y + f.bottom, 15, 1);
}

}  // namespace

void DrawAnswerLine(Drill& d) {
  d.XW = d.KAIX;
  d.YW = d.KAIY;
  d.screen.LINE(d.XW, d.YW - 18, d.XW + 1120, d.YW + 54, 0, 2);
  // The text plane shows no cursor of its own, so there is none to switch off.
  d.CCC1 = 15;
  // A root or a raise left by the last answer must not reach the label.
  d.NROOT = 0;
  d.JYOU = 0;
  const float label_cells = static_cast<float>(scr::KLEN(d.TANI_sa(0)));
  d.X = d.XW - 16 * (label_cells + 1);
  d.Y = d.YW;
  d.AA_s = "答 "_sj + d.TANI_sa(0) + std::string(10, ' ') + d.TANI_sa(1);
  DrawExpression(d);
  d.X = d.XW + 16;
  d.Y = d.YW;
}

void ReadAnswer(Drill& d) {
  CheckAnswerPartCount(d);
  do {
    DrawAnswerLine(d);
    d.KOTAE_SU1 = d.KOTAE_SU;
    d.AINP_s.clear();
    d.CrossedParts = 0;
    EditAnswer(d);
  } while (d.I_s == std::string(1, scr::keys::kCtrlL));
  d.A_s = d.AINP_s;
  StripEndMarks(d);
  d.AINP_s = d.A_s;
  JudgeAnswer(d);
  // A part marked with a cross cannot belong to a right answer, even when the joined text
  // happens to equal an accepted one ("2-" and "3" against "2-3").
  if (d.KOTAE_SU > 1 && d.CrossedParts > 0) d.FF = 1;
  d.AINP_s.clear();
}

void DrawSmallFrame(Drill& d) { DrawSmallFrameOf(d, 0); }
void DrawSmallFrame2(Drill& d) { DrawSmallFrameOf(d, 1); }
void DrawSmallFrame3(Drill& d) { DrawSmallFrameOf(d, 2); }

}  // namespace drill
