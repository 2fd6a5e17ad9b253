// A form for the game server, which tells the game's own requests by a checksum over their fields
// and a secret that both sides know.
#pragma once

#include <string>
#include <string_view>

#include "data/server/reply.h"
#include "platform/net/form.h"
#include "platform/net/http.h"

namespace scoopwell {

class WWWFormWithChecksum {
 public:
  void AddField(const std::string& name, const std::string& text);
  void AddField(const std::string& name, int number);
  // The checksum does not cover files.
  void AddBindaryData(std::string name, std::string bytes, std::string fileName,
                      std::string mimeType);

  // Of a name that was added twice, the later value.
  Reply GetFieldValue(std::string_view name) const;
  std::string GetFieldStringValue(std::string_view name) const;
  int GetFieldIntValue(std::string_view name) const;
  // The fields as a JSON object.
  std::string GetFieldsAsParamString() const;

  // "?" and the fields, with a password masked: for the log.
  std::string GetDebugURL() const;
  HttpHeaders GetHeaders() const;
  std::string GetData() const { return form_.Encode().bytes; }

  // What the checksum covers: "name=value&name=value", with nothing escaped.
  const std::string& urlParams() const { return urlParams_; }

 private:
  void Note(const std::string& name, const std::string& text, std::string json);

  WWWForm form_;
  std::string urlParams_;
  std::string maskedParams_;
  // Each value as JSON, by name.
  std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace scoopwell
