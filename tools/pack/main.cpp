/*
 * Hands a content folder and an output folder to Pack, and exits with 2 for wrong usage, 1 for a
 * reported problem and 0 for success.
 */
#include <fmt/core.h>

#include "pack/pack.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: scoopwell-pack CONTENT_DIR OUTPUT_DIR\n");
    return 2;
  }
  const std::optional<std::string> problem = scoopwell::pack::Pack(argv[1], argv[2]);
  if (problem) fmt::print(stderr, "{}\n", *problem);
  return problem ? 1 : 0;
}
