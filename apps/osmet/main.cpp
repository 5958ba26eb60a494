/*
 * Runs cli::Main on the arguments and the standard streams; its result becomes the exit status.
 */
#include "cli/cli.h"

#include <iostream>

int main(int argc, char** argv) {
  return osmet::cli::Main(argc, argv, std::cout, std::cerr);
}
