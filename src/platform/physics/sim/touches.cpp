/*
 * Keeps one record for each pair of touching shapes and calls the hooks of both sides from it.
 * Box2D's callbacks add contacts to a record or take them out; after the step, `Report` first
 * judges which pairs have parted, then tells each pair of its begin, stay or end. `Forget` ends
 * the pairs of one shape ahead of that. Null shape pointers mark a finished record, which is freed
 * only at the end of `Report`, as loops further up the call stack may still be using it.
 */
#include "platform/physics/sim/touches.h"

#include <box2d/b2_contact.h>

#include <algorithm>

#include "platform/physics/contact.h"
#include "platform/physics/sim/body.h"
#include "platform/physics/sim/shape.h"
#include "platform/physics/sim/world.h"
#include "platform/scene/node.h"

namespace scoopwell::sim {
namespace {

using Party = Touches::Party;

struct Stage {
  void (Component::*contactHook)(const Contact&);
  void (Component::*triggerHook)(Collider&);
};
constexpr Stage kBegin{&Component::OnContactBegin, &Component::OnTriggerBegin};
constexpr Stage kStay{&Component::OnContactStay, &Component::OnTriggerStay};
constexpr Stage kEnd{&Component::OnContactEnd, &Component::OnTriggerEnd};

bool IsTrigger(b2Contact& contact) {
  return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}

Touch* FindTouch(b2Contact& contact) {
  const Shape* shape = &Shape::Of(*contact.GetFixtureA());
  const Shape* other = &Shape::Of(*contact.GetFixtureB());
  // The shorter list is searched: between a shape with 2 touches and one with 300, at most 2 are
  // looked at.
  if (shape->touches.size() > other->touches.size()) std::swap(shape, other);
  for (Touch* touch : shape->touches) {
    // The kind is part of the match, so a pair whose fixtures came back as sensors gets a record
    // of its own.
    if ((touch->a == other || touch->b == other) && touch->isTrigger == IsTrigger(contact)) {
      return touch;
    }
  }
  return nullptr;
}

void Measure(Touch& touch) {
  // With no contact left to measure, the last values stand.
  if (touch.isTrigger || touch.contacts.empty()) return;
  b2Contact& contact = *touch.contacts.front();
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  // An edge lying flat gives two points, and the middle stands for both: (0, 0) and (1, 0) give
  // (0.5, 0).
  const b2Vec2 point = contact.GetManifold()->pointCount == 2
                           ? 0.5f * (manifold.points[0] + manifold.points[1])
                           : manifold.points[0];
  const auto velocityOf = [&](const b2Fixture* fixture) {
    return ToUnits(fixture->GetBody()->GetLinearVelocityFromWorldPoint(point));
  };
  // Box2D's normal runs from fixture A to fixture B, but a later contact of the pair may name them
  // the other way round. The sign evens this out: the normal always points from `b` to `a`, and
  // the velocity is that of `b` less that of `a`.
  const float sign = &Shape::Of(*contact.GetFixtureA()) == touch.a ? 1 : -1;
  touch.point = ToUnits(point);
  touch.normal = -sign * Vec2(manifold.normal.x, manifold.normal.y);
  touch.relativeVelocity =
      sign * (velocityOf(contact.GetFixtureB()) - velocityOf(contact.GetFixtureA()));
}

// Takes the record off both shapes' lists and nulls its pointers, but does not free it.
void Unlink(Touch& touch) {
  std::erase(std::exchange(touch.a, nullptr)->touches, &touch);
  std::erase(std::exchange(touch.b, nullptr)->touches, &touch);
}

// Box2D drops all contacts between bodies that are not dynamic. But a ball that is held still has
// not left the trigger it lies in.
bool IsHeldInside(const Touch& touch, const World& world) {
  const Shape& a = *touch.a;
  const Shape& b = *touch.b;
  if (!touch.isTrigger || !(a.isTrigger() || b.isTrigger())) return false;
  for (const Shape* shape : {&a, &b}) {
    if (shape->figure().points.empty()) return false;
    const b2Body* body = shape->body() ? &shape->body()->box2d() : nullptr;
    // A dynamic body keeps its Box2D contact for as long as it overlaps, so an empty list there
    // means that it has left.
    if (body && (body->GetType() == b2_dynamicBody || !body->IsEnabled())) return false;
  }
  std::vector<Vec2> points = a.figure().points;
  // Both outlines are compared in the frame of `b`. A frame only turns and shifts, so the radius
  // of `a` holds there too.
  for (Vec2& point : points) point = b.frame().ToLocal(a.frame().ToWorld(point));
  return world.LayersCollide(a.layer(), b.layer()) &&
         Overlap({points, a.figure().radius}, b.figure().region());
}

// Lets `Report` skip measuring and telling a lasting pair when neither side overrides the stay
// hook.
bool Listens(const Party& party, Hook hook) {
  for (const Node* node : {&party.collider.node(), party.bodyNode}) {
    for (int i = 0; node && i < node->componentCount(); ++i) {
      if (node->component(i).Overrides(hook)) return true;
    }
  }
  return false;
}

void Tell(const Party& party, Stage stage, bool isTrigger, const Contact& contact) {
  for (const Node* node : {&party.collider.node(), party.bodyNode}) {
    // Everything is asked again on each pass, since a hook may switch the node off or change its
    // components.
    for (int i = 0; node && node->activeInScene() && i < node->componentCount();) {
      Component& component = node->component(i);
      if (component.running() && isTrigger) (component.*stage.triggerHook)(contact.other);
      if (component.running() && !isTrigger) (component.*stage.contactHook)(contact);
      // If the hook took a component off the node, the next one has moved up to here.
      if (i < node->componentCount() && &node->component(i) == &component) ++i;
    }
  }
}

void TellBoth(const Party& a, const Party& b, Stage stage, const Touch& touch) {
  Tell(a, stage, touch.isTrigger,
       {a.collider, b.collider, touch.point, touch.normal, touch.relativeVelocity});
  Tell(b, stage, touch.isTrigger,
       {b.collider, a.collider, touch.point, -touch.normal, -touch.relativeVelocity});
}

}  // namespace

Party Touches::PartyOf(const Shape& shape) {
  Node* bodyNode = shape.body() ? &shape.body()->node() : nullptr;
  // A collider on the body's own node yields null here, or its components would hear each hook
  // twice.
  return {shape.collider(), bodyNode == &shape.collider().node() ? nullptr : bodyNode};
}

// Shapes made of several fixtures or edges bring several contacts, which all join one record. A
// pair that loses its last contact and gains another before the report therefore neither ends nor
// begins anew.
void Touches::BeginContact(b2Contact* contact) {
  Touch* touch = FindTouch(*contact);
  const bool isNew = !touch;
  if (isNew) {
    Shape& a = Shape::Of(*contact->GetFixtureA());
    Shape& b = Shape::Of(*contact->GetFixtureB());
    // Held by pointer, so the address in both shapes' lists stays good while `touches_` grows.
    touch = touches_.emplace_back(new Touch{&a, &b, IsTrigger(*contact)}).get();
    a.touches.push_back(touch);
    b.touches.push_back(touch);
  }
  touch->contacts.push_back(contact);
  // Now, before the solver takes the speed out of the impact.
  if (isNew) Measure(*touch);
}

void Touches::EndContact(b2Contact* contact) {
  // An emptied record stays until `Report` judges it. None is found if the pair was already
  // unlinked.
  if (Touch* touch = FindTouch(*contact)) std::erase(touch->contacts, contact);
}

void Touches::Report(const World& world) {
  // Settled for all before any hook runs: a hook that replaces a shape takes its contacts away,
  // and those pairs have not parted.
  for (const auto& touch : touches_) {
    touch->parted = touch->a && touch->contacts.empty() && !IsHeldInside(*touch, world);
  }
  for (const auto& touch : touches_) {
    // A hook of an earlier pair may have ended this one through `Forget`.
    if (touch->a) Report(*touch);
  }
  std::erase_if(touches_, [](const auto& touch) { return !touch->a; });
}

void Touches::Report(Touch& touch) {
  // Taken before any hook runs, since a hook may destroy the shapes.
  const Party a = PartyOf(*touch.a);
  const Party b = PartyOf(*touch.b);
  const Hook stay = touch.isTrigger ? Hook::TriggerStay : Hook::ContactStay;
  reporting_ = &touch;
  // A pair that met and parted within one step still hears both: begin here, then end below.
  if (!std::exchange(touch.begun, true)) {
    TellBoth(a, b, kBegin, touch);
  } else if (!touch.parted && (Listens(a, stay) || Listens(b, stay))) {
    Measure(touch);
    TellBoth(a, b, kStay, touch);
  }
  reporting_ = nullptr;
  // The pointers are null below either because the pair parted or because a hook made `Forget`
  // unlink it; both ways lead to one end call.
  if (touch.a && touch.parted) Unlink(touch);
  if (!touch.a) TellBoth(a, b, kEnd, touch);
}

void Touches::Forget(Shape& shape, const Party& party) {
  // Starts again from the front each time, because the hooks may change the list. Unlinking comes
  // before telling, so a nested call cannot end the same pair twice.
  while (!shape.touches.empty()) {
    Touch& touch = *shape.touches.front();
    const Party a = touch.a == &shape ? party : PartyOf(*touch.a);
    const Party b = touch.b == &shape ? party : PartyOf(*touch.b);
    Unlink(touch);
    // A pair that is being reported hears of its end once both sides have had the rest.
    if (touch.begun && &touch != reporting_) TellBoth(a, b, kEnd, touch);
  }
}

}  // namespace scoopwell::sim
