/*
 * Collects the fields of one request and posts them with handlers that sort the outcome. The
 * builder methods return the request itself, so that calls chain up to Send. Send moves the form
 * and the refusal handler out, so it has to be the last call on a request.
 */
#include "data/sync/content_request.h"

#include "data/local_db.h"
#include "data/server/qb_post_server.h"

namespace scoopwell {

ContentRequest& ContentRequest::Field(const std::string& name, std::string_view text) {
  form_.AddField(name, std::string(text));
  return *this;
}

ContentRequest& ContentRequest::Field(const std::string& name, int number) {
  form_.AddField(name, number);
  return *this;
}

ContentRequest& ContentRequest::User() { return Field("user_id", db_.user_id); }

ContentRequest& ContentRequest::AsEditorIf(bool condition) {
  return condition ? Field("kiln_editor", 1) : *this;
}

ContentRequest& ContentRequest::Refused(std::function<void(const Reply&)> refused) {
  refused_ = std::move(refused);
  return *this;
}

void ContentRequest::Send(std::function<void(const Reply&)> succeeded,
                          std::function<void()> failed) {
  // The handlers hold this reference and not the request, which is often a temporary and gone
  // before the reply arrives.
  const Ref<LocalDB> db = db_;
  QBPostServer::Post(
      db_.server_url + endpoint_, std::move(form_),
      [db, succeeded = std::move(succeeded), refused = std::move(refused_)](
          const Reply& reply, const WWWFormWithChecksum&) {
        if (!db) return;
        if (reply.ok()) {
          // Called without a test, so it must not be empty; the other two handlers may be.
          succeeded(reply);
        } else if (refused) {
          refused(reply);
        }
      },
      [db, failed = std::move(failed)](const WebRequest&, const WWWFormWithChecksum&) {
        if (db && failed) failed();
      });
}

}  // namespace scoopwell
