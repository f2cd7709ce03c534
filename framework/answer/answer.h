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
void DrawSmallFrame(Drill& d);   // outline (X-4, Y-2)-(X+36, Y+18)
void DrawSmallFrame2(Drill& d);  // outline (X-4, Y+1)-(X+36, Y+15)
void DrawSmallFrame3(Drill& d);  // outline (X-4, Y-1)-(X+28, Y+17)
void EditAnswer(Drill& d);
void JudgeAnswer(Drill& d);

// The answer editor's handlers. EditAnswer runs one loop; every handler returns where the
// editor goes on: the top of the key loop, the start of the current part afresh, or out of
// the editor (back to ReadAnswer).
enum class EditorStep { KeyLoop, Restart, Leave };
EditorStep RestartEditor(Drill& d);
EditorStep EditorKeyLoop(Drill& d);
EditorStep DispatchEditorKey(Drill& d);
EditorStep DispatchTypedChar(Drill& d);
EditorStep StartFractionEntry(Drill& d);
EditorStep TypeMainLineChar(Drill& d);
EditorStep TypeDenominatorChar(Drill& d);
EditorStep TypeNumeratorChar(Drill& d);
EditorStep StartNumeratorEntry(Drill& d);
EditorStep FinishFractionEntry(Drill& d);
EditorStep EditorEnterKey(Drill& d);
EditorStep CommitAnswerPart(Drill& d);
EditorStep EditorBackspaceKey(Drill& d);
// The cursor disc at (X+8, Y+8): colour 15 lit, 0 erased.
void DrawEditorCursor(Drill& d, int colour);

// The error screen: entered from the trampoline after a runtime error; waits for the window
// to close.
Next ShowErrorAndHalt(Drill& d);

}  // namespace drill
