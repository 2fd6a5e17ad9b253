/*
 * Opens the field for typing, and on saving stores its trimmed text as the player's name.
 */
#include "screens/settings/edit_name_script.h"

#include "data/player_data.h"
#include "platform/base/parse.h"
#include "platform/scene/node.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/text.h"

namespace scoopwell {

void EditNameScript::StartEdit() {
  field->node().SetActive(true);
  field->Focus();
}

void EditNameScript::SaveField() {
  PlayerData::SetUsername(Trim(field->text()));
  ShowName();
}

// Label and field both take the name from `PlayerData`, so they show what is stored there, not
// what was typed.
void EditNameScript::ShowName() {
  userLabel->SetText(PlayerData::username());
  field->SetText(PlayerData::username());
  field->node().SetActive(false);
}

}  // namespace scoopwell
