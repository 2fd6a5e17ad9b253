/*
 * Parses a reply into one JSON tree and hands out light handles to the values in it. Each handle
 * points at one value and shares ownership of the whole tree, so it may outlive the handle it came
 * from. A lookup that finds nothing gives an empty handle, which Open reads as JSON null, so
 * lookups can be chained without a check between them. The conversions answer nullopt for a value
 * of the wrong kind or range.
 */
#include "data/server/reply.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/parse.h"

namespace scoopwell {
namespace {

using nlohmann::json;

// Writing JSON out recurses, so a reply must not be able to choose the depth of the stack.
constexpr int kDeepestNesting = 64;

// Counts open brackets outside strings before the parser runs. 64 levels pass; the 65th ends the
// loop, so closing brackets further on cannot bring the count down again.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
    const char c = text[i];
    // Skips the escaped character, so that \" does not end the string.
    if (c == '\\') ++i;
    if (c == '"') quoted = !quoted;
    if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
  }
  return depth > kDeepestNesting;
}

const json& Open(const std::shared_ptr<const void>& value) {
  static const json null;
  return value ? *static_cast<const json*>(value.get()) : null;
}

}  // namespace

std::optional<Reply> Reply::Parse(std::string_view text) {
  if (NestsTooDeep(text)) return std::nullopt;
  auto root = std::make_shared<json>(json::parse(text, nullptr, /*allow_exceptions=*/false));
  if (root->is_discarded()) return std::nullopt;
  return Reply(std::move(root));
}

bool Reply::ok() const {
  const Reply error = (*this)["error"];
  // An "error" that cannot be read as a number gives nullopt, which is not equal to 0, and so
  // counts as an error.
  return isObject() && (error.isNull() || error.AsInt() == 0);
}

bool Reply::hasData() const { return ok() && (*this)["status"].Int() == 1; }

bool Reply::isNull() const { return Open(value_).is_null(); }
bool Reply::isObject() const { return Open(value_).is_object(); }
bool Reply::isArray() const { return Open(value_).is_array(); }

Reply Reply::operator[](std::string_view key) const {
  const json& value = Open(value_);
  const auto member = value.find(key);
  // On anything but an object, find answers end(), so a key looked up in an array or in null gives
  // null.
  return member == value.end() ? Reply() : Inner(&*member);
}

Reply Reply::At(std::size_t index) const {
  // size() is 0 for all but arrays, which keeps the unchecked index below away from other kinds.
  return index < size() ? Inner(&Open(value_)[index]) : Reply();
}

std::vector<Reply> Reply::Items() const {
  std::vector<Reply> items;
  for (std::size_t i = 0; i < size(); ++i) items.push_back(At(i));
  return items;
}

std::size_t Reply::size() const { return isArray() ? Open(value_).size() : 0; }

std::optional<int> Reply::AsInt() const {
  const json& value = Open(value_);
  if (value.is_string()) return ParseInt(value.get_ref<const std::string&>());
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (!value.is_number()) return std::nullopt;
  using Limits = std::numeric_limits<int>;
  const double number = value.get<double>();
  // Has to come before the cast, which is undefined for a double outside the range of int. The
  // cast cuts towards zero: 3.9 gives 3 and -3.9 gives -3.
  if (number < Limits::min() || number > Limits::max()) return std::nullopt;
  return static_cast<int>(number);
}

std::optional<float> Reply::AsFloat() const {
  const json& value = Open(value_);
  if (value.is_string()) return ParseFloat(value.get_ref<const std::string&>());
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  using Limits = std::numeric_limits<float>;
  if (!std::isfinite(number) || std::abs(number) > Limits::max()) return std::nullopt;
  return static_cast<float>(number);
}

std::optional<std::string> Reply::AsText() const {
  const json& value = Open(value_);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number() || value.is_boolean()) return Json();
  return std::nullopt;
}

std::string Reply::Json() const { return Open(value_).dump(); }

}  // namespace scoopwell
