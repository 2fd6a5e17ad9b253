/*
 * Decodes a URL-encoded body into name and value pairs, and answers lookups and the checksum test
 * from that one list. The list keeps the sender's order because HasChecksum joins the pairs again
 * and a different order would hash differently.
 */
#include "server/form.h"

#include <charconv>

#include "data/server/md5_tool.h"
#include "platform/base/parse.h"

namespace scoopwell::server {
namespace {

std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    unsigned char byte = 0;
    // Both characters after the percent sign must be hexadecimal; otherwise the sign is copied as
    // it stands. "%41" becomes "A", while "%4g" stays unchanged.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

}  // namespace

Form Form::Parse(std::string_view body) {
  Form form;
  for (const std::string_view field : Split(body, '&')) {
    const std::size_t sign = field.find('=');
    if (sign == field.npos) continue;
    form.fields.emplace_back(Unescape(field.substr(0, sign)), Unescape(field.substr(sign + 1)));
  }
  return form;
}

std::string Form::Text(std::string_view name) const {
  for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
    if (field->first == name) return field->second;
  }
  return "";
}

int Form::Int(std::string_view name) const { return ParseInt(Text(name)).value_or(0); }

bool Form::HasChecksum(std::string_view checksum, std::string_view secret) const {
  std::string text;
  // The hashed text uses the unescaped fields, such as a=1&b=2, with the secret straight after the
  // last value.
  for (const auto& [name, value] : fields) text += (text.empty() ? "" : "&") + name + '=' + value;
  return checksum == MD5Tool::md5(text.append(secret));
}

}  // namespace scoopwell::server
