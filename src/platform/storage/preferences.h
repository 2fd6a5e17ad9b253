// Small named values that outlive the process: the player's wallets, switches and counters.
//
// Reads come from memory. Changes reach the file together at the next `Save`, which the engine
// calls at the end of every frame, so a price paid and the thing bought are never torn apart.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/current.h"

namespace scoopwell {

class Database;

class Preferences : public Current<Preferences> {
 public:
  // A damaged file is set aside and an empty store takes its place.
  explicit Preferences(const std::string& path);
  // Saves.
  ~Preferences();

  // The fallback also stands in for a value of another type.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every change or none, and costs nothing when there is none. After a failure the changes
  // go with the next one.
  void Save();

 private:
  using Value = std::variant<int, float, std::string>;

  template <typename T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void Load();
  bool Write(const std::string& key);

  std::unique_ptr<Database> file_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string> unsavedKeys_;
  bool saveDue_ = false;
};

}  // namespace scoopwell
