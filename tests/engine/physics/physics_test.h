/*
 * Gives physics tests a fresh game with a floor, helpers that place boxes in it and a component
 * that records the events physics sends. A test builds its bodies, may put a Witness on one
 * through Watch, advances with Steps or with the game's own frames and compares positions with
 * Near. The tests' arithmetic takes a step as 0.02 s and a box as mass 1.
 */
#pragma once

#include <fmt/core.h>

#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/physics/simulation.h"
#include "engine/scene/registry.h"
#include "support/game_test.h"

namespace physics_test {

using namespace engine;

/// Counts what physics tells its object.
struct Witness : Component {
  void OnContactBegin(const Contact& contact) override {
    ++begins;
    impulse = contact.normalImpulse;
    normal = contact.normal;
    relativeVelocity = contact.relativeVelocity;
    // The fields are filled first, so the callback can already read them. Calling an empty
    // std::function would throw, hence the check.
    if (onBegin) onBegin(contact.other);
  }
  void OnContactStay(const Contact& /*contact*/) override { ++stays; }
  void OnContactEnd(const Contact& /*contact*/) override { ++ends; }
  void OnTriggerBegin(Collider& other) override {
    entered.push_back(other.object().name);
    if (onBegin) onBegin(other);
  }
  void OnTriggerEnd(Collider& other) override { left.push_back(other.object().name); }
  void OnJointBreak(Joint& /*joint*/) override { ++breaks; }

  int begins = 0;
  int stays = 0;
  int ends = 0;
  int breaks = 0;
  /// Of the last contact to begin.
  float impulse = 0;
  Vec2 normal;
  Vec2 relativeVelocity;
  std::vector<std::string> entered;
  std::vector<std::string> left;
  std::function<void(Collider&)> onBegin;
};

/// An empty world with a floor at y = 0.
class PhysicsTest : public testing::Test {
 protected:
  PhysicsTest() {
    Classes().Add<Witness>();
    floor = Wall("floor", {0, -1}, {200, 2});
  }

  // Without a RigidBody the box is static, or belongs to a body above it in the tree. The position
  // is in world space even under a parent.
  static Ref<Object> Wall(const std::string& name, Vec2 position, Vec2 size, Object* parent = nullptr) {
    const Ref<Object> object = Object::Create(name, parent);
    object->SetPosition(position);
    object->Add<BoxCollider>()->SetSize(size);
    return object;
  }
  static Ref<RigidBody> Box(Vec2 position, Vec2 size = {1, 1}, Object* parent = nullptr) {
    return Wall("box", position, size, parent)->Add<RigidBody>();
  }
  /// A box without gravity.
  static Ref<RigidBody> Floater(Vec2 position, Vec2 size = {1, 1}, Object* parent = nullptr) {
    const Ref<RigidBody> body = Box(position, size, parent);
    body->SetGravityScale(0);
    return body;
  }
  static Witness& Watch(const Component& component) { return *component.object().Add<Witness>(); }
  static void Steps(int count) {
    for (int i = 0; i < count; ++i) StepPhysics();
  }

  // Declared before floor, so the game exists when the constructor builds the floor, and it
  // outlives that reference.
  TestGame game;
  Ref<Object> floor;
};

// A distance equal to the tolerance passes, while NaN compares false and therefore fails.
inline testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.03F) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}) is not ({}, {})", actual.x, actual.y, expected.x,
                                                    expected.y);
}

}  // namespace physics_test
