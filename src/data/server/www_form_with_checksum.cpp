/*
 * Keeps each field in several forms at once: in the form that is sent, as JSON for reading back,
 * and in two parameter strings, one for the checksum and one for the log. Note is where all of
 * them are written, which keeps them in step. GetHeaders hashes the fields added so far, so it has
 * to be called after the last AddField.
 */
#include "data/server/www_form_with_checksum.h"

#include <fmt/format.h>

#include "data/server/md5_tool.h"
#include "platform/base/device.h"

namespace scoopwell {
namespace {

// Adding user_id 7 and then level_id 3 gives "user_id=7&level_id=3".
void AppendPair(std::string& params, const std::string& name, std::string_view value) {
  params += fmt::format("{}{}={}", params.empty() ? "" : "&", name, value);
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    // Where char is signed, the bytes of UTF-8 beyond ASCII are negative; without the cast they
    // would pass for control characters.
    if (static_cast<unsigned char>(c) < ' ') {
      quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

}  // namespace

void WWWFormWithChecksum::AddField(const std::string& name, const std::string& text) {
  Note(name, text, Quoted(text));
}

void WWWFormWithChecksum::AddField(const std::string& name, int number) {
  Note(name, std::to_string(number), std::to_string(number));
}

void WWWFormWithChecksum::Note(const std::string& name, const std::string& text, std::string json) {
  form_.AddField(name, text);
  // A repeated name replaces its value here, while both parameter strings keep each pair in the
  // order of the calls.
  fields_[name] = std::move(json);
  AppendPair(urlParams_, name, text);
  AppendPair(maskedParams_, name, name == "password" ? "***" : text);
}

void WWWFormWithChecksum::AddBindaryData(std::string name, std::string bytes, std::string fileName,
                                         std::string mimeType) {
  form_.AddBinaryData(std::move(name), std::move(bytes), std::move(fileName), std::move(mimeType));
}

Reply WWWFormWithChecksum::GetFieldValue(std::string_view name) const {
  const auto field = fields_.find(name);
  return field == fields_.end() ? Reply() : Reply::Parse(field->second).value_or(Reply());
}

std::string WWWFormWithChecksum::GetFieldStringValue(std::string_view name) const {
  return GetFieldValue(name).Text();
}

int WWWFormWithChecksum::GetFieldIntValue(std::string_view name) const {
  return GetFieldValue(name).Int();
}

std::string WWWFormWithChecksum::GetFieldsAsParamString() const {
  std::vector<std::string> members;
  for (const auto& [name, json] : fields_) members.push_back(Quoted(name) + ':' + json);
  // Doubled braces print as single ones. The map sorts the members by name, whatever order they
  // were added in.
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

std::string WWWFormWithChecksum::GetDebugURL() const { return '?' + maskedParams_; }

HttpHeaders WWWFormWithChecksum::GetHeaders() const {
  // The server expects this content type, although the body is form data.
  return {{"Content-Type", "application/json"},
          {"QBchksum", MD5Tool::md5(urlParams_ + Device::Get().settings().secret)}};
}

}  // namespace scoopwell
