// The fields and files of a web form, in the order they were added, and their encoding as the body
// of a request.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace scoopwell {

// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(const std::string& text);

class WWWForm {
 public:
  struct File {
    std::string name;
    std::string mimeType;
  };
  struct Field {
    std::string name;
    std::string value;
    std::optional<File> file;
  };
  struct Body {
    std::string contentType;
    std::string bytes;
  };

  void AddField(std::string name, std::string text);
  void AddField(std::string name, int number);
  void AddBinaryData(std::string name, std::string bytes, std::string fileName,
                     std::string mimeType);

  // URL-encoded, or multipart once a file has been added.
  Body Encode() const;

 private:
  std::vector<Field> fields_;
};

}  // namespace scoopwell
