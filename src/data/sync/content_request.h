// One request for content, built and sent in one expression:
//
//   ContentRequest(db, "get_level.php").User().Field("level_id", 7).Send(onReply);
//
// The fields go out in the order in which they are added.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/server/www_form_with_checksum.h"

namespace scoopwell {

class LocalDB;

class ContentRequest {
 public:
  ContentRequest(LocalDB& db, std::string_view endpoint) : db_(db), endpoint_(endpoint) {}

  ContentRequest& Field(const std::string& name, std::string_view text);
  ContentRequest& Field(const std::string& name, int number);
  ContentRequest& User();
  // Asks for unpublished content too.
  ContentRequest& AsEditorIf(bool condition);

  // `refused` gets a reply whose "error" is set and not 0: the server heard and said no.
  ContentRequest& Refused(std::function<void(const Reply&)> refused);

  // `succeeded` gets a reply that reports no error, and `failed` hears of a failed transfer.
  // None of the three is called once the databases are gone.
  void Send(std::function<void(const Reply&)> succeeded, std::function<void()> failed = {});

 private:
  LocalDB& db_;
  std::string endpoint_;
  WWWFormWithChecksum form_;
  std::function<void(const Reply&)> refused_;
};

}  // namespace scoopwell
