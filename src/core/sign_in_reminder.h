// Now and then asks a seasoned player to sign in to the game services, so that their progress
// outlives the device. Part of the game manager.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class SignInReminder : public Component {
 public:
  // Shows the reminder when one is due, and answers whether it did.
  bool ShouldAskToAuthenticate();

  // Its two buttons.
  void GPGSLogin();
  void GPGSLater();
};

}  // namespace scoopwell
