/*
 * Runs posts through libcurl's multi interface, so that no call waits for the network. Post sets
 * up a Transfer, which shares its WebRequest with the caller and owns the handle, headers and
 * body. Each Poll moves all transfers along, lets Finish write the results into the requests, and
 * then drops the transfers that are done.
 */
#include "platform/net/http.h"

#include <curl/curl.h>

#include <cstdlib>
#include <list>

namespace scoopwell {
namespace {

constexpr long kMostRedirects = 5;

// Loopback, and whatever the user's environment exempts.
std::string HostsWithoutProxy() {
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  const std::string others = listed ? listed : "";
  // A lone "*" exempts every host, but only when it is the entire list, so nothing may be put in
  // front of it.
  return others == "*" ? others : "localhost,127.0.0.0/8,::1," + others;
}

}  // namespace

// One request on its way. The library holds its address.
class Http::Transfer {
 public:
  Transfer(CURLM* multi, std::shared_ptr<WebRequest> request, const HttpHeaders& headers,
           std::string body)
      : multi_(multi), request_(std::move(request)), body_(std::move(body)) {
    if (!easy_) Fatal("Out of memory for a post");
    Describe(headers);
    Restrict();
    // A transfer that can't start is finished on the spot; the caller gets a request that is
    // already done, with an error, and the next Poll removes it.
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The handle leaves the multi handle before it is freed, and the header list goes last because
  // the handle points to it. A request given up here is never marked done.
  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  bool Is(const CURL* easy) const { return easy == easy_; }
  bool done() const { return request_->done; }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    request_->status = static_cast<int>(status);
    request_->done = true;
    // Checked first: when Receive stops a reply, the library reports a mere write error, which
    // would hide the reason.
    if (tooLong_ || result == CURLE_FILESIZE_EXCEEDED) {
      request_->error = "The reply is too large";
    } else if (result != CURLE_OK) {
      request_->error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      // The status stays readable next to the error: a 404 sets both, and leaves the text empty.
      request_->error = fmt::format("HTTP status {}", status);
    } else {
      request_->text = std::move(received_);
    }
  }

 private:
  // The library's function is variadic and converts nothing, so each value must have the exact
  // type of its option, hence 1L and the casts to curl_off_t.
  template <typename Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_, option, value);
  }

  void Describe(const HttpHeaders& headers) {
    for (const auto& [name, value] : headers) {
      headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
    }
    // A long body goes out without asking leave first.
    headers_ = curl_slist_append(headers_, "Expect:");
    Set(CURLOPT_URL, request_->url.c_str());
    Set(CURLOPT_HTTPHEADER, headers_);
    // Without a size the library would measure the body as a C string and stop at its first zero
    // byte.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    // The library keeps this pointer without copying, so body_ must stay unchanged while the
    // transfer lives.
    Set(CURLOPT_POSTFIELDS, body_.data());
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_TCP_KEEPALIVE, 1L);
    // Giving a transfer up must not wait for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
  }

  void Restrict() {
    const bool secure = curl_strnequal(request_->url.c_str(), "https:", 6);
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A post that starts on https can't be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Stops a reply whose announced length is too great; Receive catches the others.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kLongestReply));
    Set(CURLOPT_CONNECTTIMEOUT, secondsOfSilence);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, secondsOfSilence);
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  }

  // Counts for itself, because a reply need not announce its length.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    self.tooLong_ = self.received_.size() + count > kLongestReply;
    // Taking fewer bytes than offered makes the library abort the transfer. A reply of exactly
    // kLongestReply still passes.
    if (self.tooLong_) return 0;
    self.received_.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::shared_ptr<WebRequest> request_;
  std::string body_;
  std::string received_;
  bool tooLong_ = false;
};

struct Http::Transfers {
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Transfers() {
    // Members are destroyed only after this body has run, so the transfers must be cleared by hand
    // while the multi handle still exists.
    underWay.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
  // A list, because its elements never move: the library holds pointers into each transfer.
  std::list<Transfer> underWay;
};

Http::Http() = default;
Http::~Http() = default;

std::shared_ptr<const WebRequest> Http::Post(const std::string& url, const HttpHeaders& headers,
                                             std::string body) {
  if (!transfers_) transfers_ = std::make_unique<Transfers>();
  auto request = std::make_shared<WebRequest>();
  request->url = url;
  transfers_->underWay.emplace_back(transfers_->multi, request, headers, std::move(body));
  return request;
}

void Http::Poll() {
  if (!busy()) return;
  int count = 0;
  curl_multi_perform(transfers_->multi, &count);
  while (const CURLMsg* ended = curl_multi_info_read(transfers_->multi, &count)) {
    for (Transfer& transfer : transfers_->underWay) {
      if (transfer.Is(ended->easy_handle)) transfer.Finish(ended->data.result);
    }
  }
  // Removal waits until all messages are read, as a message doesn't outlive the removal of its
  // handle.
  transfers_->underWay.remove_if([](const Transfer& transfer) { return transfer.done(); });
}

bool Http::busy() const { return transfers_ && !transfers_->underWay.empty(); }

}  // namespace scoopwell
