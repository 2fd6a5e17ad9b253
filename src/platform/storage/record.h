// How a plain struct becomes a database row. A record names its table and ties its members to
// columns, which are matched without regard to case:
//
//   struct Player {
//     static constexpr std::string_view kTable = "Player";
//     Columns columns() { return {{"id", id}, {"name", name}}; }
//     int id = 0;
//     std::string name;
//   };
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace scoopwell {

// A value on its way into a statement or out of a result. Text is borrowed, not owned.
class SqlValue {
 public:
  using Content = std::variant<std::monostate, std::int64_t, double, std::string_view>;

  // NULL.
  SqlValue() = default;
  template <typename T>
  SqlValue(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
      content_ = static_cast<double>(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      content_ = static_cast<std::int64_t>(value);
    } else {
      content_ = std::string_view(value);
    }
  }

  const Content& content() const { return content_; }

  // NULL reads as 0 or as empty text, and a number too large for `T` as the nearest that fits.
  template <typename T>
  T As() const {
    if constexpr (std::is_floating_point_v<T>) {
      return AsFloat();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return static_cast<T>(AsInt());
    } else {
      return AsText();
    }
  }

 private:
  double AsDouble() const;
  float AsFloat() const;
  int AsInt() const;
  std::string AsText() const;

  Content content_;
};

// One member of one record, under its column's name.
class Column {
 public:
  template <typename T>
  Column(std::string_view name, T& member)
      : name_(name),
        member_(&member),
        get_([](const void* from) { return SqlValue(*static_cast<const T*>(from)); }),
        set_([](void* to, const SqlValue& value) { *static_cast<T*>(to) = value.As<T>(); }) {}

  std::string_view name() const { return name_; }
  SqlValue Get() const { return get_(member_); }
  void Set(const SqlValue& value) const { set_(member_, value); }

 private:
  std::string_view name_;
  void* member_;
  SqlValue (*get_)(const void*);
  void (*set_)(void*, const SqlValue&);
};

using Columns = std::vector<Column>;

}  // namespace scoopwell
