// heapdemo-cli: runs the heap demonstration from a script, without a window.
#include "cli/cli_program.h"

int main(int argc, char** argv) {
  return heapdemo::CliProgram(argc, argv).run();
}
