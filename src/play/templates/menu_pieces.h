// The bodies that carry the buttons and the title's words through the menu's level.
#pragma once

namespace scoopwell {

void RegisterMenuPieceTemplates();

}  // namespace scoopwell
