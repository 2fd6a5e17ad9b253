#include "data/analytics/qb_analytics_manager.h"

#include "platform/services/hexfold_kit.h"

namespace scoopwell {

bool QBAnalyticsManager::HasADefaultSkipButton() {
  const std::string& cohort = HexfoldKit::Get().cohort();
  return cohort != "Skip1" && cohort != "Skip2" && cohort != "Solution2";
}

}  // namespace scoopwell
