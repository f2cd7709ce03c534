#pragma once
// Answer engine: prompts, problem frame, number strings, answer line and editor, judging,
// keyboard services and the error screen. Inputs and results are drill-state members.
namespace drill {
struct Drill;
struct Next;

// Prompts and keyboard services.
void WaitSpaceKey(Drill& d);
void WaitEnterKey(Drill& d);
void FlushKeys(Drill& d);
void ReadTextLine(Drill& d);
// Erases the line ReadTextLine last read (its start X1, Y1 and pen XX), as Backspace does.
void EraseTextLine(Drill& d);
// FKIG 1 when I_s is one of the ten keys Q W E R T @ I [ ] S, else 0. No drill calls it yet;
// a caller sets I_s, calls it and reads FKIG.
void CheckSpecialKey(Drill& d);

// Problem frame and number strings.
void ClearWorkArea(Drill& d);
void DrawProblemNumber(Drill& d);
void NumbersToStrings(Drill& d);
void DigitsToLetters(Drill& d);

// Answer line, editor and judging. ReadAnswer throws AnswerOverflow when the typed text
// reaches x 1120 (the trampoline continues at the attempt loop).
void DrawAnswerLine(Drill& d);
void ReadAnswer(Drill& d);
// Outlines around a cell or two at (X, Y). No drill calls them yet; a caller sets X and Y.
void DrawSmallFrame(Drill& d);   // outline (X-4, Y-2)-(X+36, Y+18)
void DrawSmallFrame2(Drill& d);  // outline (X-4, Y+1)-(X+36, Y+15)
void DrawSmallFrame3(Drill& d);  // outline (X-4, Y-1)-(X+28, Y+17)
void EditAnswer(Drill& d);  // runs the editor's handlers (editor.h) until one leaves
void JudgeAnswer(Drill& d);

// The error screen: entered from the trampoline after a runtime error; waits for the window
// to close.
Next ShowErrorAndHalt(Drill& d);

}  // namespace drill
