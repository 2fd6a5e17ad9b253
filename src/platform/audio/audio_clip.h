// A packaged sound, known by its name: "Tap" is made from assets/sounds/Tap.sound. A plain value;
// the sound itself is read when it is first needed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scoopwell {

class AudioClip {
 public:
  // No clip. Playing it does nothing.
  AudioClip() = default;
  AudioClip(const char* name) : name_(name) {}
  explicit AudioClip(std::string name) : name_(std::move(name)) {}

  // The variants of one sound: `name` followed by 1, 2, ... `count`.
  static std::vector<AudioClip> Variants(std::string_view name, int count);

  const std::string& name() const { return name_; }
  // In seconds at pitch 1; 0 for no clip and for a missing one.
  float length() const;

  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const AudioClip&) const = default;

 private:
  std::string name_;
};

}  // namespace scoopwell
