#pragma once

#include "engine/scene/component.h"

namespace fighters {

/// Lets the colliders of its tree pass through each other.
class IgroneChildCollision : public engine::Component {
 public:
  void OnStart() override;
};

}  // namespace fighters

namespace Plovik {
class IgroneChildCollision : public fighters::IgroneChildCollision {};
}  // namespace Plovik

namespace Kelmar {
class IgroneChildCollision : public fighters::IgroneChildCollision {};
}  // namespace Kelmar
