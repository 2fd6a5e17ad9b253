// Records as JSON objects. One function lists a record's fields, and serves for reading and
// writing:
//
//   void Describe(Fields& fields, Stop& stop) {
//     fields.Field("name", stop.name);
//     fields.List("doors", stop.doors, kMostDoors, DescribeDoor);
//   }
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace scoopwell {

class Fields {
 public:
  using Describe = std::function<void(Fields&)>;

  virtual void Field(const char* key, bool& value) = 0;
  virtual void Field(const char* key, int& value) = 0;
  virtual void Field(const char* key, std::string& value) = 0;
  // `largest` bounds the number's size, and `most` the list's length, when reading.
  virtual void Field(const char* key, float& value, float largest) = 0;
  virtual void Field(const char* key, std::vector<bool>& values, std::size_t most) = 0;
  virtual void Record(const char* key, const Describe& describe) = 0;

  // By number, which may be one that this build has no name for.
  template <typename Enum, typename = std::enable_if_t<std::is_enum_v<Enum>>>
  void Field(const char* key, Enum& value) {
    int number = static_cast<int>(value);
    Field(key, number);
    value = static_cast<Enum>(number);
  }

  // A list of records, which reading fills from empty. `describe(Fields&, T&)` lists one of them.
  template <typename T, typename DescribeItem>
  void List(const char* key, std::vector<T>& items, std::size_t most, DescribeItem describe) {
    Items(key, items.size(), most, [&](Fields& fields, std::size_t index) {
      if (index == items.size()) items.emplace_back();
      describe(fields, items[index]);
    });
  }

 protected:
  ~Fields() = default;

  using DescribeAt = std::function<void(Fields&, std::size_t index)>;
  virtual void Items(const char* key, std::size_t count, std::size_t most,
                     const DescribeAt& describe) = 0;
};

// Safe for text from anywhere. A key that is absent or null leaves its field alone, and an unknown
// one is passed over. Answers with the first thing that is wrong; the record is then half read.
[[nodiscard]] std::optional<std::string> ReadJsonRecord(std::string_view text,
                                                        std::size_t longestText,
                                                        const Fields::Describe& describe);
// Changes no field.
std::string WriteJsonRecord(const Fields::Describe& describe);

}  // namespace scoopwell
