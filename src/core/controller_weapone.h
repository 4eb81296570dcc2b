#pragma once

/// Marks a weapon that the grab tool holds beside the finger, so that the finger does not cover it.
class IControllerWeapone {
 public:
  virtual ~IControllerWeapone() = default;
};
