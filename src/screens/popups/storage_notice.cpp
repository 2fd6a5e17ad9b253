/*
 * Checks on each frame whether database writes are failing, and shows a banner once per game state
 * while they are.
 */
#include "screens/popups/storage_notice.h"

#include <algorithm>

#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/storage/database.h"
#include "platform/ui/canvas.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr float kShownSeconds = 6;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void StorageNotice::OnFrame() {
  const float now = Time::Get().unscaledNow();
  if (Database::WritesFailing() && (!told_ || toldOn_ != UIManager::state)) {
    told_ = true;
    toldOn_ = UIManager::state;
    toldAt_ = now;
  }
  const float age = now - toldAt_;
  const bool shown = told_ && age < kShownSeconds;
  if (banner->active() != shown) banner->SetActive(shown);
  // The nearer end of the showing sets the alpha: ages of 0.15 and 5.85 seconds both give 0.5.
  fade->alpha = std::clamp(std::min(age, kShownSeconds - age) / kFadeSeconds, 0.0f, 1.0f);
}

}  // namespace scoopwell
