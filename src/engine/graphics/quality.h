#pragma once

namespace engine {

/// What a weak device can give up. The default is the best quality.
struct GraphicsQuality {
  /// How often the resolution of pictures is halved.
  int textureHalvings = 0;
  /// A window higher than this many pixels is drawn at this height and enlarged; 0 means no limit.
  int maxScreenHeight = 0;
};

/// This run's settings; changes show from the next frame.
GraphicsQuality& Quality();

}  // namespace engine
