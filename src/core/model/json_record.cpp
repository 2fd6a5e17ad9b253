/*
 * Reads and writes JSON through one description of a record's fields, supplied by the caller as a
 * callback. `Reader` and `Writer` both implement `Fields`, so the same callback can fill values
 * from a parsed tree or append them to text. Reading checks size and bracket structure before
 * parsing, then keeps the first fault found. Nested records run their own callbacks through the
 * same interface.
 */
#include "core/model/json_record.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace scoopwell {
namespace {

using Json = nlohmann::json;

constexpr int kDeepestNesting = 16;
// A parsed object or array takes many times the room of its brackets.
constexpr std::size_t kTextPerContainer = 32;

// Looks at the brackets alone, before anything is allocated for them.
bool HasModestStructure(std::string_view text, std::size_t mostContainers) {
  // This is no syntax check; mismatched brackets are left to the parser. With a longest text of
  // 6400, the caller allows 200 containers.
  int depth = 0;
  std::size_t containers = 0;
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    if (letter == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so \" doesn't end the string and brackets after it aren't
      // counted.
      if (letter == '\\') ++at;
    } else if (letter == '{' || letter == '[') {
      if (++depth > kDeepestNesting || ++containers > mostContainers) return false;
    } else if (letter == '}' || letter == ']') {
      --depth;
    }
  }
  return true;
}

// Missing keys leave their values untouched and are no fault. After the first fault no further
// value is assigned, but those already read stay changed, so a caller must not rely on a partly
// filled record.
class Reader final : public Fields {
 public:
  Reader(const Json& object, std::optional<std::string>& fault) : object_(object), fault_(fault) {}

  void Field(const char* key, bool& value) override {
    if (const Json* found = Find(key, &Json::is_boolean)) value = found->get<bool>();
  }

  void Field(const char* key, int& value) override {
    const Json* found = Find(key, &Json::is_number_integer);
    if (!found) return;
    using Limits = std::numeric_limits<int>;
    // A double holds each `int` exactly and also takes far larger JSON integers without wrapping,
    // so the range can be tested before the cast. A number written as 3.0 isn't an integer here
    // and has the wrong type.
    const auto number = found->get<double>();
    if (Require(number >= Limits::min() && number <= Limits::max(), key, "is out of range")) {
      value = static_cast<int>(number);
    }
  }

  void Field(const char* key, std::string& value) override {
    if (const Json* found = Find(key, &Json::is_string)) value = found->get<std::string>();
  }

  void Field(const char* key, float& value, float largest) override {
    const Json* found = Find(key, &Json::is_number);
    if (found && Require(std::abs(found->get<double>()) <= largest, key, "is out of range")) {
      value = found->get<float>();
    }
  }

  void Field(const char* key, std::vector<bool>& values, std::size_t most) override {
    const Json* list = FindList(key, most);
    if (!list) return;
    values.clear();
    for (const Json& item : *list) {
      if (!Require(item.is_boolean(), key, kWrongType)) return;
      values.push_back(item.get<bool>());
    }
  }

  void Record(const char* key, const Describe& describe) override {
    const Json* found = Find(key, &Json::is_object);
    if (!found) return;
    // Sharing `fault_` lets a fault inside the nested record stop the reading of the outer one
    // too.
    Reader inner(*found, fault_);
    describe(inner);
  }

 private:
  static constexpr std::string_view kWrongType = "has the wrong type";

  void Items(const char* key, std::size_t, std::size_t most, const DescribeAt& describe) override {
    const Json* list = FindList(key, most);
    for (std::size_t index = 0; list && index < list->size(); ++index) {
      // This also ends the loop when the previous item's description left a fault, even if the
      // current item is an object.
      if (!Require((*list)[index].is_object(), key, kWrongType)) return;
      Reader inner((*list)[index], fault_);
      describe(inner, index);
    }
  }

  bool Require(bool holds, const char* key, std::string_view otherwise) {
    if (!holds && !fault_) fault_ = fmt::format("\"{}\" {}", key, otherwise);
    // Answers whether reading is still free of faults, not just whether `holds` is true. That is
    // what makes later fields stop after an earlier failure.
    return !fault_;
  }

  const Json* Find(const char* key, bool (Json::*hasType)() const) {
    const auto found = object_.find(key);
    // Null counts as missing, which matches how `Writer` stores a float that isn't finite.
    if (found == object_.end() || found->is_null()) return nullptr;
    return Require(((*found).*hasType)(), key, kWrongType) ? &*found : nullptr;
  }

  const Json* FindList(const char* key, std::size_t most) {
    const Json* list = Find(key, &Json::is_array);
    return list && Require(list->size() <= most, key, "is too long") ? list : nullptr;
  }

  const Json& object_;
  std::optional<std::string>& fault_;
};

// Appends as it goes, so the keys stand in the order they are listed and a float takes no more
// digits than it needs.
class Writer final : public Fields {
 public:
  void Object(const Describe& describe) {
    text += '{';
    describe(*this);
    text += '}';
  }

  void Field(const char* key, bool& value) override { Put(key, value ? "true" : "false"); }
  void Field(const char* key, int& value) override { Put(key, std::to_string(value)); }

  void Field(const char* key, std::string& value) override {
    // Invalid UTF-8 is replaced, where the default handling would throw.
    Put(key, Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
  }

  // JSON has no way to write what is not finite; null reads back as the default.
  void Field(const char* key, float& value, float) override {
    Put(key, std::isfinite(value) ? fmt::format("{}", value) : "null");
  }

  void Field(const char* key, std::vector<bool>& values, std::size_t) override {
    Put(key, Json(values).dump());
  }

  void Record(const char* key, const Describe& describe) override {
    Put(key, "");
    Object(describe);
  }

  std::string text;

 private:
  void Items(const char* key, std::size_t count, std::size_t, const DescribeAt& describe) override {
    Put(key, "[");
    for (std::size_t index = 0; index < count; ++index) {
      if (index > 0) text += ',';
      Object([&](Fields& fields) { describe(fields, index); });
    }
    text += ']';
  }

  void Put(const char* key, std::string_view value) {
    // A comma is needed unless the object has just been opened. `text` must not be empty here,
    // which holds because `Object` adds its brace before describing any field.
    text += fmt::format("{}\"{}\":{}", text.back() == '{' ? "" : ",", key, value);
  }
};

}  // namespace

std::optional<std::string> ReadJsonRecord(std::string_view text, std::size_t longestText,
                                          const Fields::Describe& describe) {
  if (text.size() > longestText) return "it is too long";
  if (!HasModestStructure(text, longestText / kTextPerContainer)) return "it is too intricate";
  // Without exceptions, broken text gives a discarded value, which fails the object test below.
  const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return "it is not a JSON object";

  std::optional<std::string> fault;
  Reader reader(root, fault);
  describe(reader);
  return fault;
}

std::string WriteJsonRecord(const Fields::Describe& describe) {
  Writer writer;
  writer.Object(describe);
  // A member of a local isn't moved automatically on return, so the explicit move avoids copying
  // the text.
  return std::move(writer.text);
}

}  // namespace scoopwell
