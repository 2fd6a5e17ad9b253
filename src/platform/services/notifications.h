// The system's local notifications. This stand-in grants permission when asked, remembers that,
// and keeps what is scheduled in a list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/current.h"

namespace scoopwell {

class Notifications : public Current<Notifications> {
 public:
  struct Notification {
    std::string title;
    std::string text;
    double delaySeconds = 0;
    std::string smallIcon;
  };

  void RequestPermission(std::function<void(bool granted, std::string message)> answer);
  bool hasPermission() const;

  void Schedule(Notification notification) { pending_.push_back(std::move(notification)); }
  void CancelAll() { pending_.clear(); }
  const std::vector<Notification>& pending() const { return pending_; }

 private:
  std::vector<Notification> pending_;
};

}  // namespace scoopwell
