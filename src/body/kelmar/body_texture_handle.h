#pragma once

#include "body/body_texture_handle.h"

namespace Kelmar {

/// A Kelmar limb burns and dissolves quickly, and nothing is left of it.
class BodyTextureHandle : public body::BodyTextureHandle {
 public:
  BodyTextureHandle();

 private:
  engine::Routine FinishBurning() override;
  engine::Routine FinishDissolving() override;
  engine::Routine DestroyLimbAfter(float seconds);
};

}  // namespace Kelmar
