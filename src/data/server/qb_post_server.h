// Posts to the game server. A post returns at once and lives as a node of the scene, so the reply
// to one that was made before a reload is dropped. Callbacks come on the main thread, never from
// inside `Post`. There is no retry, and a post that hears nothing for a minute fails (see `Http`).
// With no server set, every post fails without touching the network.
#pragma once

#include <functional>
#include <string>

#include "data/server/reply.h"
#include "data/server/www_form_with_checksum.h"

namespace scoopwell {

namespace QBPostServer {

using SuccessAction = std::function<void(const Reply&, const WWWFormWithChecksum&)>;
using FailAction = std::function<void(const WebRequest&, const WWWFormWithChecksum&)>;

// `fail` is for a transfer that failed, an HTTP error status included. `success` is for a reply
// that is a JSON object, unless its "error" is -1000. Any other reply calls neither.
void Post(const std::string& url, WWWFormWithChecksum form, SuccessAction success = {},
          FailAction fail = {});

}  // namespace QBPostServer

// For uploads: a plain form with no checksum.
namespace QBPostServerNoChksum {

using SuccessAction = std::function<void(const Reply&, const WWWForm&)>;
using FailAction = std::function<void(const WebRequest&, const WWWForm&)>;

// `success` gets any reply that is JSON, unchecked; `fail` a failed transfer or a reply that is
// not.
void Post(const std::string& url, WWWForm form, SuccessAction success = {}, FailAction fail = {});

}  // namespace QBPostServerNoChksum

}  // namespace scoopwell
