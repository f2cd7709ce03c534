/*
 * Runs the kobrix1 program in the shell's window and returns its result.
 */
#include "framework/shell/run_window.h"
#include "problems/kobrix1/program.h"

int main() { return drill::RunWindowProgram(kobrix1::Program()); }
