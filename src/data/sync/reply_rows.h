// Stores the rows that a server's reply lists. Each of these keeps the whole list or, answering
// false, nothing: when it is no list, an entry is malformed, or a write fails.
#pragma once

namespace scoopwell {

class LocalDB;
class Reply;

bool StoreStages(LocalDB& db, const Reply& stages);
// Leaves alone a stored level whose changes are not uploaded yet.
bool StoreLevels(LocalDB& db, const Reply& levels);
bool StoreSolutions(LocalDB& db, const Reply& solutions);
// These two take the place of all that their table holds.
bool ReplaceAppConfig(LocalDB& db, const Reply& pairs);
bool ReplaceRewards(LocalDB& db, const Reply& rewards);

// One entry.
bool StoreSolution(LocalDB& db, const Reply& entry);

}  // namespace scoopwell
