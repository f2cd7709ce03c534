/*
 * Runs the varlum1 drill in a window and returns its result as the exit status.
 */
#include "framework/shell/run_window.h"
#include "problems/varlum1/program.h"

int main() { return drill::RunWindowProgram(varlum1::Program()); }
