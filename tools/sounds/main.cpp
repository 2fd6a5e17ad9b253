// scoopwell-sounds RECIPE FOLDER: renders Name.sound to FOLDER/Name.wav, or, when it has variants,
// to Name1.wav, Name2.wav and so on. The build runs it for every recipe.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "synthesiser.h"

namespace scoopwell {
namespace {

void Write(const Wave& wave, const std::filesystem::path& path) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << wave.Encode()).flush()) throw std::runtime_error("can't write " + path.string());
}

void Render(const std::filesystem::path& recipePath, const std::filesystem::path& folder) {
  std::ifstream text(recipePath);
  if (!text) throw std::runtime_error("can't be read");
  const Recipe recipe = Recipe::Parse(text);
  const std::string name = recipePath.stem();
  if (recipe.variants.empty()) Write(Synthesise(recipe, 0), folder / (name + ".wav"));
  for (int i = 0; i < std::ssize(recipe.variants); ++i) {
    Write(Synthesise(recipe, i), folder / (name + std::to_string(i + 1) + ".wav"));
  }
}

}  // namespace
}  // namespace scoopwell

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: scoopwell-sounds RECIPE FOLDER\n";
    return 2;
  }
  try {
    scoopwell::Render(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
