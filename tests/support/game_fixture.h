// The whole game in a test: the real scenes, databases and physics on a fresh data folder, played
// through the driver.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <sstream>

#include "drive/driver.h"
#include "platform/base/files.h"

namespace scoopwell {

class GameFixture : public testing::Test {
 protected:
  GameFixture();

  // Starts the game with `options`. Override it to change them first, or to start later.
  void SetUp() override { Launch(); }
  void Launch();
  void Quit() { driver_.reset(); }

  // Lays JSON over the settings of the next launch.
  void UseSettings(std::string_view json);

  // Runs driver commands, one a line. A command that fails ends the test.
  void Drive(const std::string& script);
  Driver& driver() { return *driver_; }

  TemporaryFolder folder;
  Options options;
  std::ostringstream output;

 private:
  std::unique_ptr<Driver> driver_;
};

}  // namespace scoopwell
