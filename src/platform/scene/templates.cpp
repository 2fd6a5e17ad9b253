/*
 * Keeps builders under their full names and runs one on a fresh child, placing the node after its
 * builder so that the given position wins.
 */
#include "platform/scene/templates.h"

#include "platform/base/package.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace scoopwell {

Node& Template::Instantiate(Node* parent, std::optional<Vec3> position) const {
  Node& under = parent ? *parent : Scene::Get().top();
  // Without a slash, `npos + 1` wraps to 0 and the whole name stays; "Props/Door" gives "Door".
  return under.AddChild(name.substr(name.rfind('/') + 1), [&](Node& node) {
    build(node);
    if (position) node.SetPosition(*position);
  });
}

void Templates::Register(std::string name, Builder build) {
  Template& entry = templates_[name];
  entry = Template{std::move(name), std::move(build)};
}

const Template* Templates::Find(std::string_view name) const {
  const auto found = templates_.find(name);
  if (found != templates_.end()) return &found->second;
  package::ReportMissing("template", name);
  return nullptr;
}

}  // namespace scoopwell
