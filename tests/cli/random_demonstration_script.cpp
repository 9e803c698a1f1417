// Prints the saved script of the seeded random demonstration (the one the script tests
// replay), so that tests of other front ends replay the very same demonstrations:
//   random_demonstration_script SEED
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "demo/heap_demo.h"
#include "script/demonstration_script.h"
#include "test_support/random_demonstration.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: random_demonstration_script SEED\n";
    return 2;
  }
  char* end = nullptr;
  const unsigned long seed = std::strtoul(argv[1], &end, 10);
  if (end == argv[1] || *end != '\0') {
    std::cerr << "random_demonstration_script: the seed must be a whole number, not '" << argv[1]
              << "'\n";
    return 2;
  }
  heapdemo::HeapDemo demo;
  heapdemo::testing::playRandomly(demo, static_cast<std::uint32_t>(seed));
  std::cout << heapdemo::demonstrationScript(demo, "2026-12-24 10:15");
  return 0;
}
