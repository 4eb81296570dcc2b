#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace fighters {

/// Drops a ragdoll near the middle of the scene.
class AddRagdoll : public engine::Component {
 public:
  static void Describe(engine::Class<AddRagdoll>& c);

  void Spwawn();

  engine::Template ragdollPrefap;
};

}  // namespace fighters

namespace Plovik {
class AddRagdoll : public fighters::AddRagdoll {};
}  // namespace Plovik

namespace Kelmar {
class AddRagdoll : public fighters::AddRagdoll {};
}  // namespace Kelmar
