/*
 * Signs in the player named by the device settings and answers through `Replies`, where success
 * means that a player is held.
 */
#include "platform/services/game_services.h"

#include "platform/base/device.h"
#include "platform/services/replies.h"

namespace scoopwell {

void GameServices::SignIn(Prompt prompt, std::function<void(bool)> done) {
  const Settings& settings = Device::Get().settings();
  if (prompt != Prompt::Never && !settings.game_services_id.empty()) {
    player_ = Player{settings.game_services_id, settings.game_services_name};
  }
  // A player from an earlier call stays signed in, even when this one set nothing.
  Replies::Get().Send(std::move(done), authenticated());
}

void GameServices::ReportScore(int, std::function<void(bool)> done) {
  Replies::Get().Send(std::move(done), authenticated());
}

}  // namespace scoopwell
