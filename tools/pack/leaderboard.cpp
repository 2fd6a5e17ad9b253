// The made-up players of the offline leaderboard. They are the same in every build.
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "pack/content_file.h"
#include "pack/pack.h"
#include "platform/base/chance.h"
#include "platform/storage/database.h"

namespace scoopwell::pack {
namespace {

using Words = std::vector<std::string>;

constexpr int kPlayers = 3000;
// Another seed gives other names, countries and scores.
constexpr int kSeed = 1;
// Half of the players have less than a ninth of the best score, and only a few come near it.
constexpr float kBestOfTheField = 80'000;
// Scaled by the 60th power of skill, so it counts only near the top: about 70 points at 0.9, but
// about 21,900 at 0.99.
constexpr float kLeadOfTheChampions = 40'000;

Words ReadWords(const nlohmann::json& lists, const std::string& key) {
  // A missing key or a wrong type throws here, and WithJson names the file.
  Words words = lists.at(key).get<Words>();
  Require(!words.empty(), key + " is empty");
  return words;
}

const std::string& Pick(const Words& words, RandomSequence& random) {
  return words[random.Range(0, static_cast<int>(words.size()))];
}

// A skill of 0.5 scores about 13,445: 13,195 from the first term, next to nothing from the second
// and 250 from the last.
int MakeScore(RandomSequence& random) {
  const float skill = random.Value();
  return static_cast<int>(kBestOfTheField * std::pow(skill, 2.6f) +
                          kLeadOfTheChampions * std::pow(skill, 60.0f) + 500 * skill);
}

}  // namespace

void AddPlayers(const std::filesystem::path& file, Database& database) {
  WithJson(file, [&](const nlohmann::json& lists) {
    RequireKnownKeys(lists, {"names", "adjectives", "nouns", "countries"});
    const Words names = ReadWords(lists, "names");
    const Words adjectives = ReadWords(lists, "adjectives");
    const Words nouns = ReadWords(lists, "nouns");
    const Words countries = ReadWords(lists, "countries");

    // One sequence feeds every draw, so adding, dropping or reordering one changes all the players
    // after it.
    RandomSequence random(kSeed);
    // A name already taken gains digits until it is new: a second "Anna" may become "Anna7".
    std::set<std::string> taken;
    for (int id = 1; id <= kPlayers; ++id) {
      const bool nickname = random.Range(0, 2) == 0;
      std::string name = Pick(nickname ? adjectives : names, random);
      if (nickname) name += Pick(nouns, random);
      while (!taken.insert(name).second) name += std::to_string(random.Range(0, 10));
      // Drawn before the call, because C++ doesn't fix the order in which arguments are evaluated,
      // and the score draws too.
      const std::string& country = Pick(countries, random);
      database.Execute("INSERT INTO Player VALUES (?, ?, ?, ?)", id, name, country,
                       MakeScore(random));
    }
  });
}

}  // namespace scoopwell::pack
