// Placeholders until the real routines land; each is deleted when its routine is written.
#include "framework/shell/drill.h"
#include "framework/shell/shell.h"
#include "framework/display/display.h"

namespace drill {

// Each body only casts d to void, which marks the parameter as used so no unused-parameter warning
// is raised; no call changes the drill state or draws anything.
void StripMarkup(Drill& d) { (void)d; }
void ToFullWidth(Drill& d) { (void)d; }
void RemoveSpaces(Drill& d) { (void)d; }
void StripEndMarks(Drill& d) { (void)d; }
void StripCaret(Drill& d) { (void)d; }
void DrawPlainText(Drill& d) { (void)d; }
void DrawTallRootSign(Drill& d) { (void)d; }
void DrawRootBar(Drill& d) { (void)d; }
void DrawRootBarNext(Drill& d) { (void)d; }
void DrawBigRootBar(Drill& d) { (void)d; }
void CloseRootInFractionPart(Drill& d) { (void)d; }
void DrawExpression(Drill& d) { (void)d; }
void DrawFraction(Drill& d) { (void)d; }
void DrawRootBarsInPart(Drill& d) { (void)d; }
void DrawLabelBox(Drill& d) { (void)d; }
void DrawLabelHexBox(Drill& d) { (void)d; }
void DrawLabelOval(Drill& d) { (void)d; }
void MeasureExprWidth(Drill& d) { (void)d; }
void ReduceFraction(Drill& d) { (void)d; }
void GcdLcm(Drill& d) { (void)d; }
void AddFractions(Drill& d) { (void)d; }

}  // namespace drill
