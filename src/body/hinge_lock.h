#pragma once

#include <optional>

namespace engine {
class Object;
}

namespace body {

/// Holds an object's hinge at one angle and remembers the limits that it had. Does nothing without a hinge.
class HingeLock {
 public:
  void Lock(const engine::Object& limb);
  void Unlock(const engine::Object& limb);

 private:
  struct Limits {
    float lower;
    float upper;
    bool used;
    /// A ragdoll may turn round while the hinge is locked.
    bool mirrored;
  };
  std::optional<Limits> lastLimit;
};

}  // namespace body
