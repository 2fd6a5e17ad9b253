#include "screens/popups/storage_notice.h"

#include "platform/scene/node.h"
#include "platform/storage/database.h"

namespace scoopwell {

void StorageNotice::OnFrame() {
  const bool failing = Database::WritesFailing();
  if (banner->active() != failing) banner->SetActive(failing);
}

}  // namespace scoopwell
