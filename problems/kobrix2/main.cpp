/*
 * Starts the kobrix2 drill in a window and returns the runner's exit code.
 */
#include "framework/shell/run_window.h"
#include "problems/kobrix2/program.h"

int main() { return drill::RunWindowProgram(kobrix2::Program()); }
