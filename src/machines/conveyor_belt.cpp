/*
 * Keeps a list of touching bodies from contact begin and end, and sets the velocity of the dynamic
 * ones at each frame.
 */
#include "machines/conveyor_belt.h"

#include "engine/physics/contact.h"
#include "engine/scene/describe.h"

using namespace engine;

void ConveyorBelt::Describe(Class<ConveyorBelt>& c) {
  c.Field("speed", &ConveyorBelt::speed).Field("direction", &ConveyorBelt::direction);
}

void ConveyorBelt::OnFrame() {
  EraseGone(onBelt);
  // A belt flipped in x carries the other way: direction (1, 0) at speed 3 gives (-3, 0). The y
  // part is unchanged.
  const Vec2 mirror{Sign(object().LocalScale().x), 1};
  for (const auto& load : onBelt) {
    // Nothing would ever stop a machine's kinematic part again.
    if (load->IsDynamic()) load->SetVelocity(direction * mirror * speed);
  }
}

void ConveyorBelt::OnContactBegin(const Contact& contact) {
  if (const auto load = contact.OtherBody()) onBelt.push_back(load);
}

void ConveyorBelt::OnContactEnd(const Contact& contact) {
  // Removes a single entry, so a body with two contacts is carried until both have ended.
  const auto entry = std::find(onBelt.begin(), onBelt.end(), contact.OtherBody());
  if (entry != onBelt.end()) onBelt.erase(entry);
}
