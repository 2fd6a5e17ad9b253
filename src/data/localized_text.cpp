/*
 * Looks its text up once, when the node starts; a later change of language leaves it.
 */
#include "data/localized_text.h"

#include "data/localization_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace scoopwell {

void LocalizedText::OnStart() {
  node().Get<Text>()->SetText(LocalizationManager::GetLocalizedValue(key, defaultEnglish));
}

}  // namespace scoopwell
