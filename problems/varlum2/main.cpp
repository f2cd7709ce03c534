/*
 * Runs the varlum2 drill in the window shell and returns its exit result.
 */
#include "framework/shell/run_window.h"
#include "problems/varlum2/program.h"

int main() { return drill::RunWindowProgram(varlum2::Program()); }
