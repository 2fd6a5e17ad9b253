// The packaged translations hold every text that the code asks for by key, in every language, with
// the same placeholders, and in characters that the packaged fonts can draw. The keys are read from
// the sources, so a key added there without a row fails here, naming the key and the file to add
// it to.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "data/db/rows.h"
#include "platform/base/files.h"
#include "platform/ui/text/fonts.h"
#include "platform/ui/text/utf8.h"

namespace scoopwell {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kContent = SCOOPWELL_CONTENT_DIR;
const fs::path kTranslations = kContent / "translations";

constexpr std::string_view kLanguages[] = {"de", "en", "es", "fr", "it",      "ja",
                                           "ko", "pt", "ru", "sv", "zh-Hans", "zh-Hant"};

// The functions that look a text up by key, and which of their arguments is the key. Besides
// `GetLocalizedValue` they are the layouts' `Localized` and the files' own short names for it.
const std::map<std::string, int> kLookUps = {
    {"GetLocalizedValue", 0}, {"Localized", 0}, {"localized", 0}, {"Translated", 0}, {"Title", 0},
    {"Sentence", 0},          {"Offer", 1}};

// Keys that the code puts together or takes from a table, so that no call names them.
const std::map<std::string, std::string> kBuiltKeys = {
    {"EASY", "level_plate_script.cpp"},
    {"MEDIUM", "level_plate_script.cpp"},
    {"HARD", "level_plate_script.cpp"},
    {"INSANE", "level_plate_script.cpp"},
    {"Free Solution", "rv_hint_button_script.cpp"},
    {"Free Solution in", "rv_hint_button_script.cpp"},
    {"Coins", "reward_data.cpp"},
    {"Solution", "reward_data.cpp"},
    {"Solutions", "reward_data.cpp"},
    {"Undo", "reward_data.cpp"},
    {"Undos", "reward_data.cpp"},
    {"{0} Coins", "reward_data.cpp"},
    {"{0} Solution", "reward_data.cpp"},
    {"{0} Solutions", "reward_data.cpp"},
    {"{0} Undo", "reward_data.cpp"},
    {"{0} Undos", "reward_data.cpp"},
    {"Balls", "skins_view.h"},
    {"Animals", "skins_view.h"},
    {"Fruit", "skins_view.h"},
};

std::string Read(const fs::path& file) {
  const std::optional<std::string> text = ReadFile(file.string());
  if (!text) ADD_FAILURE() << "cannot read " << file;
  return text.value_or("");
}

Json ReadJson(const fs::path& file) {
  const Json json = Json::parse(Read(file), nullptr, false, true);
  if (!json.is_object()) ADD_FAILURE() << file << " is no JSON object";
  return json.is_object() ? json : Json::object();
}

// The string literals of a stretch of C++, unescaped as far as texts need.
std::vector<std::string> LiteralsIn(std::string_view code) {
  std::vector<std::string> literals;
  for (std::size_t at = code.find('"'); at != code.npos; at = code.find('"', at + 1)) {
    std::string literal;
    for (++at; at < code.size() && code[at] != '"'; ++at) {
      if (code[at] == '\\' && at + 1 < code.size()) {
        ++at;
        literal += code[at] == 'n' ? '\n' : code[at];
      } else {
        literal += code[at];
      }
    }
    literals.push_back(literal);
  }
  return literals;
}

// The arguments of the call whose parenthesis opens at `open`, split at its own commas.
std::vector<std::string_view> ArgumentsAt(std::string_view code, std::size_t open) {
  std::vector<std::string_view> arguments;
  std::size_t start = open + 1;
  int depth = 0;
  for (std::size_t at = start; at < code.size(); ++at) {
    const char c = code[at];
    if (c == '"') {
      while (++at < code.size() && code[at] != '"') at += code[at] == '\\';
    } else if (c == '(' || c == '{' || c == '[') {
      ++depth;
    } else if ((c == ')' || c == '}' || c == ']') && depth-- == 0) {
      arguments.push_back(code.substr(start, at - start));
      break;
    } else if (c == ',' && depth == 0) {
      arguments.push_back(code.substr(start, at - start));
      start = at + 1;
    }
  }
  return arguments;
}

std::string WithoutComments(const std::string& code) {
  static const std::regex kComment(R"(//[^\n]*)");
  return std::regex_replace(code, kComment, "");
}

struct Use {
  std::string file;
  // What the code shows when the key has no row.
  std::string english;
};

// Each key, with the first file that uses it.
std::map<std::string, Use> KeysInSources() {
  std::map<std::string, Use> keys;
  for (const auto& [key, file] : kBuiltKeys) keys[key] = {file, key};
  static const std::regex kCall = [] {
    std::string names;
    for (const auto& [name, index] : kLookUps) names += (names.empty() ? "" : "|") + name;
    return std::regex("\\b(" + names + ")\\(");
  }();
  static const std::regex kToolTip(R"(toolTipKey\s*=\s*"([^"]*)\")");
  for (const auto& entry : fs::recursive_directory_iterator(kContent.parent_path() / "src")) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    const std::string code = WithoutComments(Read(entry.path()));
    const std::string name = entry.path().lexically_relative(kContent.parent_path()).string();
    for (std::sregex_iterator call(code.begin(), code.end(), kCall), end; call != end; ++call) {
      const std::size_t open = call->position() + call->length() - 1;
      const std::vector<std::string_view> arguments = ArgumentsAt(code, open);
      const std::size_t index = kLookUps.at((*call)[1]);
      if (arguments.size() <= index) continue;
      // A key that is itself looked up is found as a call of its own.
      if (std::regex_search(arguments[index].begin(), arguments[index].end(), kCall)) continue;
      const std::vector<std::string> literals = LiteralsIn(arguments[index]);
      const std::vector<std::string> english =
          arguments.size() > index + 1 ? LiteralsIn(arguments[index + 1]) : literals;
      for (const std::string& key : literals) {
        keys.try_emplace(key,
                         Use{name, literals.size() == 1 && !english.empty() ? english[0] : key});
      }
    }
    for (std::sregex_iterator set(code.begin(), code.end(), kToolTip), end; set != end; ++set) {
      keys.try_emplace((*set)[1], Use{name, (*set)[1]});
    }
  }
  return keys;
}

std::multiset<std::string> PlaceholdersIn(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{\d+\})");
  std::multiset<std::string> found;
  for (std::sregex_iterator at(text.begin(), text.end(), kPlaceholder), end; at != end; ++at) {
    found.insert(at->str());
  }
  return found;
}

TEST(TranslationsTest, TheSourcesAreReadForKeys) {
  const std::map<std::string, Use> keys = KeysInSources();
  // A layout's label, a popup's key with its English apart, a tooltip, a ternary's two keys.
  for (const char* key : {"Settings", "AllLevelsCompleted2", "InsaneLocked", "SOUND ON",
                          "SOUND OFF", "Maybe_later.button", "Well Done!"}) {
    EXPECT_TRUE(keys.contains(key)) << key;
  }
  EXPECT_FALSE(keys.contains("Congratulations")) << "an English default is not a key";
  EXPECT_FALSE(keys.contains("Trick or Treat?")) << "a fixed English text is not a key";
}

TEST(TranslationsTest, EveryKeyThatTheCodeUsesHasARowInEveryLanguageAndANote) {
  const Json english = ReadJson(kTranslations / "en.json");
  for (const auto& [key, use] : KeysInSources()) {
    EXPECT_TRUE(english.contains(key))
        << "\"" << key << "\", used in " << use.file
        << ", has no row in content/translations/en.json; its English there is \"" << use.english
        << "\"";
  }
  std::vector<std::string> files{"description"};
  for (const std::string_view language : kLanguages) {
    ASSERT_TRUE(rows::Localization().Find(language)) << language;
    if (language != "en") files.emplace_back(language);
  }
  for (const std::string& language : files) {
    const std::string file = language + ".json";
    const Json translated = ReadJson(kTranslations / file);
    for (const auto& [key, text] : english.items()) {
      const auto row = translated.find(key);
      if (row == translated.end() || !row->is_string() || row->get<std::string>().empty()) {
        ADD_FAILURE() << "\"" << key << "\" has no text in content/translations/" << file;
      } else if (language != "description" &&
                 PlaceholdersIn(*row) != PlaceholdersIn(text.get<std::string>())) {
        ADD_FAILURE() << "\"" << key << "\" in content/translations/" << file
                      << " has other placeholders than in en.json: " << row->get<std::string>();
      }
    }
  }
}

TEST(TranslationsTest, EveryCharacterIsInAPackagedFont) {
  for (const std::string_view language : kLanguages) {
    const std::string file = std::string(language) + ".json";
    const Json texts = ReadJson(kTranslations / file);
    for (const auto& [key, text] : texts.items()) {
      for (const char32_t character : DecodeUtf8(text.get<std::string>())) {
        if (character == '\n' || fonts::Has(character)) continue;
        ADD_FAILURE() << "\"" << key << "\" in content/translations/" << file << " has U+"
                      << fmt::format("{:04X}", static_cast<std::uint32_t>(character))
                      << ", which no packaged font has";
      }
    }
  }
}

}  // namespace
}  // namespace scoopwell
