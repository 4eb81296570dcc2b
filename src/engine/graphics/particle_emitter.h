#pragma once

#include <vector>

#include "engine/graphics/particle_hit.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/codec.h"

namespace engine {

class RigidBody;
struct RayHit;

/// A number drawn anew for each particle. In content: one number, or [low, high].
struct FloatRange {
  float low = 0;
  float high = 0;

  constexpr FloatRange(float value = 0) : low(value), high(value) {}
  constexpr FloatRange(float lowest, float highest) : low(lowest), high(highest) {}
  float Draw() const;
};

template <>
struct Codec<FloatRange> {
  static void Read(FloatRange& target, const Value& value, const Scope& scope);
  static Value Write(const FloatRange& source);
};

/// Where particles are born, and which way they fly.
enum class EmitterShape {
  kCone,    ///< Within `radius` of the object, toward `direction`.
  kCircle,  ///< Within `radius` of the object, outward.
  kBox,     ///< Within `box` round the object, toward `direction`.
  kSprite,  ///< Anywhere on the picture of `shapeSource`, or of the nearest sprite at or above it, toward `direction`.
};
inline std::vector<std::string_view> EnumNames(EmitterShape) { return {"cone", "circle", "box", "sprite"}; }

/// Throws out small pictures that fly, fade and, when asked, collide. Emission follows the object's angle and
/// mirroring, and its scale multiplies sizes and speeds. Fields can be set at any time. An idle emitter costs nothing.
/// An effect of several layers is an emitter with further ones below it: `Play`, `Stop` and `Clear` act on them all.
class ParticleEmitter : public Renderer {
 public:
  static void Describe(Class<ParticleEmitter>& c);

  /// Starts a pass of `duration` in each emitter that is not emitting. Particles in flight stay.
  void Play();
  /// Ends emission; particles in flight finish their lives.
  void Stop();
  /// Removes the particles in flight.
  void Clear();
  /// Throws out that many particles now, from this emitter alone, playing or not. Nothing while it is inactive.
  /// With `emitsWhole` it fires the whole effect instead.
  void Emit(int count);
  /// Removes the particle nearest to a world point, if there is any.
  void KillNearest(Vec2 point);

  /// From `Play` until `Stop` or the end of a pass that does not loop.
  bool IsEmitting() const { return emitting_; }
  /// The same as `IsEmitting`, and after a pass that ended by itself, until its last particle is gone.
  bool IsPlaying() const { return emitting_ || (!stopped_ && !particles_.empty()); }
  /// True while this emitter or one below it emits or has particles.
  bool IsAlive() const;
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  /// Stops and clears.
  void OnDisable() override;
  void Draw(Painter& painter, const Pose& pose) const override;

  // --- Emission ---

  /// Plays whenever it is enabled.
  bool playOnWake = true;
  bool loop = false;
  /// Seconds of one pass, and before the first.
  float duration = 1;
  float delay = 0;
  /// Particles at the start of each pass, each second, and for each unit that the object travels.
  int burst = 0;
  float rate = 0;
  float ratePerUnit = 0;
  int maxParticles = 300;
  /// Makes `Emit` throw out one `burst` from this emitter and each below it, whatever the count: for muzzle flashes.
  bool emitsWhole = false;
  /// Destroys its object once it has played and is no longer alive.
  bool destroyWhenDone = false;

  EmitterShape shape = EmitterShape::kCone;
  /// Degrees from the object's +x, and to either side of that.
  float direction = 0;
  float spread = 15;
  float radius = 0;
  /// Born at `radius` exactly. With a speed below 0, a circle's particles then fall in on the object.
  bool onRim = false;
  Vec2 box{1, 1};
  Ref<Object> shapeSource;

  // --- Each particle ---

  /// Seconds, units a second, and width in units.
  FloatRange life = 1;
  FloatRange speed = 1;
  FloatRange size = 0.2F;
  /// Degrees at birth, and degrees a second.
  FloatRange rotation = 0;
  FloatRange spin = 0;
  /// Counts `rotation` from the screen's +x instead of the object's: for flames on something that tumbles.
  bool upright = false;
  /// Times the world's gravity; below 0 it rises.
  float gravity = 0;
  /// How quickly it slows down: its speed falls to a third in about 1 / `drag` seconds.
  float drag = 0;
  /// Particles move along with the object instead of staying in the world. Such particles do not collide.
  bool localSpace = false;

  // --- Look ---

  Sprite sprite;
  /// Each particle takes one of these, when there are any.
  std::vector<Color> colors;
  /// Spread evenly over its life.
  std::vector<Color> colorOverLife;
  /// A factor over its life, which runs from 0 to 1.
  Curve sizeOverLife;
  /// Above 0 the picture's +x follows the flight, and it is longer by the way covered in that many seconds.
  float stretch = 0;

  // --- Collision, reported through `Component::OnParticleHit` ---

  /// None by default. Triggers, and the colliders of the rigid body that carries the emitter, are never struck.
  /// Under a budget of rays (`GraphicsQuality::particleRays`) a hit may be reported a few frames late.
  LayerMask collidesWith{0};
  /// The share of its speed into the surface that a particle bounces back with, and of its speed along it that it
  /// loses.
  float bounce = 0.3F;
  float friction = 0.2F;
  bool dieOnHit = false;

 private:
  friend void AdvanceParticles();

  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float life = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
    Color color;
    /// Where its path was last tested against the world, and how many frames it has moved since.
    Vec2 testedAt;
    int untested = 0;
  };

  bool IsAvailable() const { return IsEnabled() && object().IsActive() && !IsRemoved(); }
  void Start();
  void Enlist();
  /// One frame's work; false once there is none left.
  bool Advance(float seconds);
  void RunEmission(float seconds);
  /// Adds a particle as if the object stood at `pose`; none when there are too many.
  Particle* Spawn(const Pose& pose);
  void SpawnMany(int count);
  Vec2 PointOnSprite() const;
  void Move(Particle& particle, float seconds);
  bool Collides() const { return collidesWith.bits != 0 && !localSpace; }
  /// Tests the way from where the particle was last tested, when the frame's budget allows.
  void Collide(Particle& particle);
  void Remember(const RayHit& surface);
  /// A particle that waits for its test is drawn out of the surfaces that the others have met or seen ahead, since
  /// it keeps flying meanwhile.
  Vec2 DrawnAt(const Particle& particle) const;
  void ReportHits();

  /// A face of a collider, seen from outside.
  struct Surface {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
  };
  static constexpr size_t kSurfacesKept = 4;

  std::vector<Particle> particles_;
  std::vector<ParticleHit> hits_;
  /// The latest last.
  std::vector<Surface> surfaces_;
  Ref<RigidBody> carrier_;
  /// Seconds into the pass; below 0 during the delay.
  float passTime_ = 0;
  /// The fraction of a particle that the rates have built up.
  float owed_ = 0;
  std::optional<Vec2> lastPosition_;
  bool burstDue_ = false;
  bool listed_ = false;
  bool emitting_ = false;
  bool stopped_ = false;
};

/// For the runtime, once a frame.
void AdvanceParticles();

}  // namespace engine
