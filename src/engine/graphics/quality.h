#pragma once

namespace engine {

/// What a weak device can give up. The default is the best quality.
struct GraphicsQuality {
  /// How often the resolution of pictures is halved.
  int textureHalvings = 0;
  /// A window higher than this many pixels is drawn at this height and enlarged; 0 means no limit.
  int maxScreenHeight = 0;
  /// How many particles may test their path against the world in a frame, all emitters together; 0 means no limit.
  /// The rest move on untested, and test the whole way from where they were last tested when their turn comes, the
  /// longest waiting first. So nothing is flown through, but a hit may arrive a few frames late. Meanwhile a waiting
  /// particle is drawn clear of the surfaces that its emitter's others have met or seen ahead.
  int particleRays = 0;
};

/// This run's settings; changes show from the next frame.
GraphicsQuality& Quality();

}  // namespace engine
