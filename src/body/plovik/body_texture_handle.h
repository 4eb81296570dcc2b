#pragma once

#include "body/body_texture_handle.h"

namespace Plovik {

/// A Plovik limb burns and dissolves slowly, and stays in the scene afterwards. It can be given another picture.
class BodyTextureHandle : public body::BodyTextureHandle {
 public:
  BodyTextureHandle();

  /// Earlier wounds and paint go with the old picture.
  void AppyTexture(const engine::Sprite& targetSprite);

 private:
  engine::Routine FinishBurning() override;
  engine::Routine FinishDissolving() override { return FinishBurning(); }
};

}  // namespace Plovik
