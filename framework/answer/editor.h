#pragma once
// The answer editor's handlers, for framework/answer alone: EditAnswer (answer.h) runs them
// in one loop, and nothing outside the answer engine calls them (tests/answer drives them
// one by one). Every handler returns where the editor goes on: the top of the key loop, the
// start of the current part afresh, or out of the editor (back to ReadAnswer).
namespace drill {
struct Drill;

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

}  // namespace drill
