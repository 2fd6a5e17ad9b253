// Facts about the device and this run of the app, and the requests an app can make of its system.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/current.h"
#include "platform/base/math.h"
#include "platform/base/settings.h"

namespace scoopwell {

class Device : public Current<Device> {
 public:
  explicit Device(Settings settings) : settings_(std::move(settings)) {}

  const Settings& settings() const { return settings_; }
  const std::string& appVersion() const { return settings_.app_version; }
  // A development run: what `--dev` turns on.
  bool isDevelopment() const { return settings_.development; }
  std::string packageId() const { return "game.scoopwell"; }
  std::string model() const;
  // A lowercase code such as "en" or "zh_tw".
  std::string language() const;
  // Whether a server could be reached at all.
  bool isOnline() const { return !settings_.server_url.empty(); }

  // The full path of a file in the persistent data folder.
  std::string DataPath(std::string_view name) const;

  // Hands an http, https or mailto address to the system; anything else is refused.
  bool OpenUrl(const std::string& url);
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  // Ends the app after this frame.
  void Quit() { quitAsked_ = true; }
  bool quitAsked() const { return quitAsked_; }

  float screenAspect() const { return screenSize.x / screenSize.y; }

  // In pixels. Kept up to date by the window.
  Vec2 screenSize{540, 1170};
  int targetFrameRate = 60;
  // Set by a real window; without one, addresses are only noted.
  std::function<void(const std::string& url)> browser;

 private:
  Settings settings_;
  std::vector<std::string> openedUrls_;
  bool quitAsked_ = false;
};

}  // namespace scoopwell
