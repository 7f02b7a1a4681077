#pragma once

namespace varneth {

// The program: refuses to run twice, loads the draw history, shows the main
// window and runs the message loop until it closes. Returns the exit code.
int RunAnalyzer(int argc, char* argv[]);

}  // namespace varneth
