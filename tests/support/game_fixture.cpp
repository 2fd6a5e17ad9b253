/*
 * Builds the options for a game on a temporary data folder, launches a driver on them and turns
 * the complaints of the settings and the driver into exceptions.
 */
#include "support/game_fixture.h"

#include <stdexcept>

namespace scoopwell {
namespace {

// GoogleTest reports the exception as the test's failure.
void Require(const std::optional<std::string>& complaint) {
  if (complaint) throw std::runtime_error(*complaint);
}

}  // namespace

GameFixture::GameFixture() {
  Require(ReadPackagedSettings(options.settings));
  options.settings.dataDir = folder.path();
  options.settings.language = "en";
}

void GameFixture::Launch() {
  // Ends the old game before the new one is constructed; assigning to `driver_` alone would build
  // the second while the first still lives.
  Quit();
  driver_ = std::make_unique<Driver>(options, output);
}

void GameFixture::UseSettings(std::string_view json) { Require(options.settings.Apply(json)); }

void GameFixture::Drive(const std::string& script) {
  std::istringstream lines(script);
  Require(driver_->Run(lines));
}

}  // namespace scoopwell
