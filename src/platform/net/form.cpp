/*
 * Turns a form into the bytes of a request body and the content type that describes them. Encode
 * picks the format: URL-encoded while all fields are plain, multipart as soon as one carries a
 * file. Both escape names through Escape and differ in which characters they pass to it as unsafe.
 */
#include "platform/net/form.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

namespace scoopwell {
namespace {

using Fields = std::vector<WWWForm::Field>;

// Spelled out as ranges so that no locale has a say and the bytes of non-ASCII text always count
// as reserved.
bool IsReserved(char c) {
  const bool alphanumeric =
      (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return !alphanumeric && c != '-' && c != '.' && c != '_' && c != '~';
}

// Only what would break out of the quotes or the header line; other bytes stay as they are.
bool EndsQuotedName(char c) { return c == '"' || c == '\r' || c == '\n'; }

std::string Escape(std::string_view text, bool (*needsEscape)(char)) {
  std::string escaped;
  for (const char c : text) {
    if (needsEscape(c)) {
      // Works byte by byte, so a two-byte UTF-8 letter becomes two escapes. The cast keeps bytes
      // above 127 from being printed as negative numbers.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// A field "a b" with the value "1&2" becomes a%20b=1%262.
WWWForm::Body UrlEncoded(const Fields& fields) {
  std::string bytes;
  for (const auto& field : fields) {
    if (!bytes.empty()) bytes += '&';
    bytes += EscapeUrl(field.name) + '=' + EscapeUrl(field.value);
  }
  return {"application/x-www-form-urlencoded", std::move(bytes)};
}

// Counts up until no value contains the candidate, since a value that did would end its part
// early. The same form always gets the same boundary.
std::string UnusedBoundary(const Fields& fields) {
  for (int attempt = 0;; ++attempt) {
    std::string boundary = fmt::format("form-boundary-{:08x}", attempt);
    const auto holdsIt = [&](const auto& field) {
      return field.value.find(boundary) != std::string::npos;
    };
    if (std::ranges::none_of(fields, holdsIt)) return boundary;
  }
}

WWWForm::Body Multipart(const Fields& fields) {
  const std::string boundary = UnusedBoundary(fields);
  std::string bytes;
  for (const auto& [name, value, file] : fields) {
    bytes += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary,
                         Escape(name, EndsQuotedName));
    if (file) {
      bytes += fmt::format("; filename=\"{}\"\r\nContent-Type: {}",
                           Escape(file->name, EndsQuotedName), file->mimeType);
    }
    // The blank line ends the part's headers. The value follows unescaped, which is why the
    // boundary had to be checked against it.
    bytes += "\r\n\r\n" + value + "\r\n";
  }
  return {"multipart/form-data; boundary=" + boundary, bytes + "--" + boundary + "--\r\n"};
}

}  // namespace

std::string EscapeUrl(const std::string& text) { return Escape(text, IsReserved); }

void WWWForm::AddField(std::string name, std::string text) {
  fields_.push_back({std::move(name), std::move(text), std::nullopt});
}

void WWWForm::AddField(std::string name, int number) {
  AddField(std::move(name), std::to_string(number));
}

void WWWForm::AddBinaryData(std::string name, std::string bytes, std::string fileName,
                            std::string mimeType) {
  fields_.push_back(
      {std::move(name), std::move(bytes), File{std::move(fileName), std::move(mimeType)}});
}

WWWForm::Body WWWForm::Encode() const {
  const bool hasFile =
      std::ranges::any_of(fields_, [](const Field& field) { return field.file.has_value(); });
  return hasFile ? Multipart(fields_) : UrlEncoded(fields_);
}

}  // namespace scoopwell
