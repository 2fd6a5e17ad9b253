// Templates: functions that build an object, known by their resource names.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/current.h"
#include "platform/base/math.h"

namespace scoopwell {

class Node;

// Fills an empty node with components and children. No hook runs until it has returned.
using Builder = std::function<void(Node&)>;

struct Template {
  // A new object under `parent` (null is the top of the scene), named after the last piece of the
  // template's name. It stands at `position` in the world, when given, before its hooks run.
  Node& Instantiate(Node* parent = nullptr, std::optional<Vec3> position = std::nullopt) const;

  std::string name;
  Builder build;
};

class Templates : public Current<Templates> {
 public:
  void Register(std::string name, Builder build);
  // Null, and reported as missing, when there is none of that name.
  const Template* Find(std::string_view name) const;

 private:
  std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace scoopwell
