#pragma once

/// Carried by what flames and bullets set alight.
class IFireActiveObject {
 public:
  virtual ~IFireActiveObject() = default;
  virtual void Active() = 0;
};
