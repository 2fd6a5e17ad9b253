// The loose obstacles made of wood: boards, straight or drawn, and crates.
#pragma once

namespace scoopwell {

void RegisterWoodworkTemplates();

}  // namespace scoopwell
