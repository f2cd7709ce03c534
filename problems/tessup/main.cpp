/*
 * Entry point: runs the tessup drill in a window and returns its result.
 */
#include "framework/shell/run_window.h"
#include "problems/tessup/program.h"

int main() { return drill::RunWindowProgram(tessup::Program()); }
