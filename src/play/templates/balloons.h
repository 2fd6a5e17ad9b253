// The templates of the two kinds of balloon.
#pragma once

namespace scoopwell {

void RegisterBalloonTemplates();

}  // namespace scoopwell
