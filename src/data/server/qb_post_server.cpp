/*
 * Sends a form by starting the transfer and adding a node to the scene that checks on it each
 * frame. Once the transfer is done, the node destroys itself and runs the closure that `Post`
 * built, which owns the form and the callbacks, logs the outcome and chooses between `success` and
 * `fail`. The two `Post` functions share this path but judge replies differently: one filters them
 * through `CheckedReply`, the other asks only that they parse. Replies are masked and shortened
 * before they are logged.
 */
#include "data/server/qb_post_server.h"

#include "platform/base/device.h"
#include "platform/base/parse.h"
#include "platform/scene/scene.h"

namespace scoopwell {
namespace {

// The "error" with which the server asks the game to ignore a reply.
constexpr int kSilentError = -1000;
// An error page can be of any size; the log keeps its start.
constexpr std::size_t kLongestLoggedReply = 4000;

using Ended = std::function<void(const WebRequest&)>;

// Waits for one transfer, hands it on, and goes.
class QBPostObject : public Component {
 public:
  QBPostObject(std::shared_ptr<const WebRequest> request, Ended ended)
      : request_(std::move(request)), ended_(std::move(ended)) {}

  void OnFrame() override {
    if (!request_->done) return;
    // Both members are still read after `Destroy`, so this counts on the node lasting until
    // `OnFrame` returns.
    node().Destroy();
    ended_(*request_);
  }

 private:
  std::shared_ptr<const WebRequest> request_;
  Ended ended_;
};

bool debug() { return Device::Get().isDevelopment(); }

void Send(std::string nodeName, const std::string& url, const HttpHeaders& headers,
          std::string body, Ended ended) {
  // With no server, the request is made already done and carrying an error, so it fails through
  // the node's `OnFrame` like a real transfer instead of inside `Post`.
  auto request =
      Device::Get().isOnline()
          ? Http::Get().Post(url, headers, std::move(body))
          : std::make_shared<const WebRequest>(WebRequest{url, true, 0, "", "No server is set"});
  Node& node = Scene::Get().top().AddChild(std::move(nodeName));
  node.Add<QBPostObject>(std::move(request), std::move(ended));
}

std::string Masked(std::string_view text, std::string_view hidden) {
  std::string masked;
  // An empty `hidden` has to skip the loop, because `find` would match it at 0 forever without
  // using up any text. With "xy" hidden, "a=xy&b=xy" becomes "a=***&b=***".
  for (std::size_t at; !hidden.empty() && (at = text.find(hidden)) != text.npos;) {
    masked.append(text.substr(0, at)).append("***");
    text.remove_prefix(at + hidden.size());
  }
  return masked.append(text);
}

// A server's error page may well repeat what it was sent.
std::string ReplyForLog(const WebRequest& request, std::string_view password = "") {
  const std::string& secret = Device::Get().settings().secret;
  // Masking comes before the cut; the other way round, a password that straddles the limit would
  // leave its first part in the log.
  return Masked(Masked(Trim(request.text), secret), password).substr(0, kLongestLoggedReply);
}

// The reply, if it is one for the success callback.
std::optional<Reply> CheckedReply(const WebRequest& request, const WWWFormWithChecksum& form) {
  std::optional<Reply> reply = Reply::Parse(request.text);
  if (!reply || !reply->isObject()) {
    LogWarning("Could not parse json:{} err:{}",
               ReplyForLog(request, form.GetFieldStringValue("password")),
               reply ? "not an object" : "malformed");
    return std::nullopt;
  }
  // A reply with any other error still reaches `success`, so that callback has to look at "error"
  // itself.
  if ((*reply)["error"].Int() == kSilentError) return std::nullopt;
  return reply;
}

}  // namespace

void QBPostServer::Post(const std::string& url, WWWFormWithChecksum form, SuccessAction success,
                        FailAction fail) {
  if (debug()) Log("<color=#3355DD>QBPOSTServer->Post: {}</color>\n\n", url);
  // Headers and body are taken here because the closure below moves the form away.
  const HttpHeaders headers = form.GetHeaders();
  std::string data = form.GetData();
  const auto ended = [form = std::move(form), success = std::move(success),
                      fail = std::move(fail)](const WebRequest& request) {
    if (!request.succeeded()) {
      Log("<color=#DD0000>QBPOSTServer->Post: {}</color>{}\nFailed with error:{}", request.url,
          form.GetDebugURL(), request.error);
      if (fail) fail(request, form);
      return;
    }
    if (debug()) {
      Log("<color=#00DD00>QBPOSTServer->Result from {}{}</color>: \n\n{}\n", request.url,
          form.GetDebugURL(), ReplyForLog(request, form.GetFieldStringValue("password")));
    }
    // Without a `success` callback the reply is not parsed, so a malformed one gives no warning
    // either.
    if (!success) return;
    if (const auto reply = CheckedReply(request, form)) success(*reply, form);
  };
  Send(fmt::format("Post {}", Split(url, '/').back()), url, headers, std::move(data), ended);
}

void QBPostServerNoChksum::Post(const std::string& url, WWWForm form, SuccessAction success,
                                FailAction fail) {
  if (debug()) Log("<color=#000055>QBPOSTServer->Post: {}</color>\n\n", url);
  // Encoded before the closure takes the form; the content type and the bytes come from the same
  // call and are sent together.
  WWWForm::Body body = form.Encode();
  const auto ended = [form = std::move(form), success = std::move(success),
                      fail = std::move(fail)](const WebRequest& request) {
    if (!request.succeeded()) {
      Log("<color=#770000>QBPOSTServer->Post: {}</color>\nFailed with error:{}", request.url,
          request.error);
      if (fail) fail(request, form);
      return;
    }
    if (debug()) {
      Log("<color=#005500>QBPOSTServer->Result from {}</color>: \n\n{}\n", request.url,
          ReplyForLog(request));
    }
    const auto reply = Reply::Parse(request.text);
    // The transfer itself succeeded here, so `fail` cannot count on the request carrying an error.
    if (!reply) {
      if (fail) fail(request, form);
    } else if (success) {
      success(*reply, form);
    }
  };
  Send("Post", url, {{"Content-Type", body.contentType}}, std::move(body.bytes), ended);
}

}  // namespace scoopwell
