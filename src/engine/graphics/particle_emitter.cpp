/*
 * Simulates and draws particles for emitters that may be layered in one object tree. Play,
 * OnEnable or Emit puts an emitter on a per-run busy list, and AdvanceParticles walks that list
 * each frame, dropping those whose Advance returns false. Before any emitter moves, it plans a
 * shared ray budget, which Collide then spends particle by particle. Advance moves living
 * particles, emits new ones, reports the hits and only then removes the dead. Draw changes no
 * particle: it hides pending collisions and thins out large overlapping pictures through a second
 * shared budget.
 */
#include "engine/graphics/particle_emitter.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/per_run.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

/// How far off a surface a particle is put back, so that its next move starts outside.
constexpr float kSkin = 0.01F;
/// Normals this close belong to one face.
constexpr float kSameFace = 0.999F;
/// Pictures seldom fill the corners of their rectangles.
constexpr float kSpriteCover = 0.8F;

/// Thins out large particles while they lie many screens deep, as in a chain of blasts, where the lower ones cost
/// much and are hardly seen. It goes by the previous picture, and has no bearing on the game.
class SmokeBudget {
 public:
  /// `screens` is the share of the view that a particle covers, and `rank`, from 0 to 1, stays the same for its life.
  bool Admits(float screens, float rank) {
    if (screens < kLargeScreens) return true;
    if (frame_ != FrameCount()) {
      // The share comes from the previous measured frame: if large particles wanted 8 screens, 4 /
      // 8 keeps those with a rank below 0.5. A total more than three frames old counts as stale,
      // and everything is kept.
      keptShare_ = FrameCount() - frame_ <= kMostFramesApart && wanted_ > kMostScreens ? kMostScreens / wanted_ : 1;
      wanted_ = 0;
      frame_ = FrameCount();
    }
    // Refused particles are counted too. Otherwise a thinned frame would look cheap, the next
    // would admit everything, and the picture would flicker.
    wanted_ += std::min(screens, 1.0F);
    return rank < keptShare_;
  }

 private:
  static constexpr float kLargeScreens = 0.005F;
  static constexpr float kMostScreens = 4;
  static constexpr int kMostFramesApart = 3;

  int64_t frame_ = 0;
  float wanted_ = 0;
  float keptShare_ = 1;
};

/// Only these take time each frame.
struct BusyEmitters {
  // An entry may become null while AdvanceParticles runs, and is erased at the end of that walk.
  std::vector<Ref<ParticleEmitter>> all;
};

/// Shares out a frame's tests of particle paths against the world, to those that have gone untested longest; among
/// equals, in the order of the emitters and their particles.
class RayBudget {
 public:
  /// `waits` holds, for each colliding particle, the frames that it has moved untested; it is reordered. A budget of
  /// 0 grants every test.
  void Plan(int budget, std::vector<int>& waits) {
    left_ = budget > 0 ? budget : kUnlimited;
    rounds_ = 0;
    if (budget <= 0) return;
    threshold_ = 0;
    // Rounded up: 5 particles with a budget of 2 need 3 rounds.
    rounds_ = static_cast<int>((std::ssize(waits) + budget - 1) / budget);
    if (std::ssize(waits) > budget) {
      const auto last = waits.begin() + (budget - 1);
      // Finds the longest wait that still gets a test, without a full sort. For waits of 3, 0, 2,
      // 2, 1 and a budget of 2, the threshold is 2.
      std::ranges::nth_element(waits, last, std::greater{});
      threshold_ = *last;
    }
    // Places left for those exactly at the threshold. In the same example one particle waits
    // longer than 2, so one of the two that wait 2 is granted, the first to ask.
    ties_ = budget - static_cast<int>(std::ranges::count_if(waits, [this](int each) { return each > threshold_; }));
  }

  /// Whether a particle that has moved that many frames untested is tested now.
  bool Grants(int untested) {
    if (left_ == kUnlimited) return true;
    // The count left is checked as well as the threshold, because particles spawned during the
    // frame ask too, though they were not among the waits.
    if (left_ == 0 || untested < threshold_ || (untested == threshold_ && ties_ == 0)) return false;
    if (untested == threshold_) --ties_;
    --left_;
    return true;
  }

  /// About how many frames a particle waits between its tests; 0 when none waits.
  int Rounds() const { return rounds_ > 1 ? rounds_ : 0; }

 private:
  // Differs from 0, which means that the budget is spent. Counting down stops at 0, so it cannot
  // run into this value.
  static constexpr int kUnlimited = -1;

  int left_ = kUnlimited;
  int rounds_ = 0;
  int threshold_ = 0;
  int ties_ = 0;
};

// The box is centred on the origin: a size of (4, 2) gives x from -2 to 2 and y from -1 to 1.
Vec2 RandomInBox(Vec2 size) {
  const float x = RandomFloat(-0.5F, 0.5F);
  return Vec2{x, RandomFloat(-0.5F, 0.5F)} * size;
}

// Stops are evenly spaced. With three of them, a share of 0.75 gives place 1.5, halfway between
// the second and the third. At a share of 1 the next index is held at the last stop; no stops give
// the default colour.
Color ColorAt(const std::vector<Color>& stops, float share) {
  if (stops.empty()) return {};
  const float place = Clamp01(share) * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

float FloatRange::Draw() const { return low == high ? low : RandomFloat(low, high); }

// A single number sets both ends; anything else is read as a pair of low and high. Write mirrors
// this, so a range with equal ends goes back to one number.
void Codec<FloatRange>::Read(FloatRange& target, const Value& value, const Scope& /*scope*/) {
  const Vec2 ends = value.IsNumber() ? Vec2{value.AsFloat(), value.AsFloat()} : FromValue<Vec2>(value);
  target = {ends.x, ends.y};
}

Value Codec<FloatRange>::Write(const FloatRange& source) {
  return source.low == source.high ? ToValue(source.low) : ToValue(Vec2{source.low, source.high});
}

void ParticleEmitter::Describe(Class<ParticleEmitter>& c) {
  using Self = ParticleEmitter;
  c.Base<Renderer>()
      .Field("playOnWake", &Self::playOnWake)
      .Field("loop", &Self::loop)
      .Field("duration", &Self::duration)
      .Field("delay", &Self::delay)
      .Field("burst", &Self::burst, Within{0, 2000})
      .Field("rate", &Self::rate)
      .Field("ratePerUnit", &Self::ratePerUnit)
      .Field("maxParticles", &Self::maxParticles, Within{0, 2000})
      .Field("emitsWhole", &Self::emitsWhole)
      .Field("destroyWhenDone", &Self::destroyWhenDone)
      .Field("shape", &Self::shape)
      .Field("direction", &Self::direction)
      .Field("spread", &Self::spread)
      .Field("radius", &Self::radius)
      .Field("onRim", &Self::onRim)
      .Field("box", &Self::box)
      .Field("shapeSource", &Self::shapeSource)
      .Field("life", &Self::life)
      .Field("speed", &Self::speed)
      .Field("size", &Self::size)
      .Field("rotation", &Self::rotation)
      .Field("spin", &Self::spin)
      .Field("upright", &Self::upright)
      .Field("gravity", &Self::gravity)
      .Field("drag", &Self::drag)
      .Field("localSpace", &Self::localSpace)
      .Field("sprite", &Self::sprite)
      .Field("colors", &Self::colors)
      .Field("colorOverLife", &Self::colorOverLife)
      .Field("sizeOverLife", &Self::sizeOverLife)
      .Field("stretch", &Self::stretch)
      .Field("collidesWith", &Self::collidesWith)
      .Field("bounce", &Self::bounce)
      .Field("friction", &Self::friction)
      .Field("dieOnHit", &Self::dieOnHit)
      .Readout("isEmitting", &Self::IsEmitting)
      .Readout("particleCount", &Self::ParticleCount)
      .Operation("Play", &Self::Play)
      .Operation("Stop", &Self::Stop)
      .Operation("Clear", &Self::Clear)
      .Operation("Emit", &Self::Emit);
}

// Layers already emitting are left as they are, since Start returns early for them; their pass is
// not restarted.
void ParticleEmitter::Play() {
  for (const auto& layer : GetAllInTree<ParticleEmitter>()) layer->Start();
}

// Ends emission only. Living particles stay on the busy list until they have aged out.
void ParticleEmitter::Stop() {
  for (const auto& layer : GetAllInTree<ParticleEmitter>()) {
    layer->emitting_ = false;
    layer->stopped_ = true;
  }
}

// Emission goes on, so a layer that is still emitting fills up again.
void ParticleEmitter::Clear() {
  for (const auto& layer : GetAllInTree<ParticleEmitter>()) layer->particles_.clear();
}

// With `emitsWhole` the count is ignored, and each layer in the tree spawns its own `burst`
// instead.
void ParticleEmitter::Emit(int count) {
  if (!emitsWhole) return SpawnMany(count);
  for (const auto& layer : GetAllInTree<ParticleEmitter>()) layer->SpawnMany(layer->burst);
}

void ParticleEmitter::KillNearest(Vec2 point) {
  // Particles of a local-space emitter are stored in its own coordinates, so the point must be
  // brought there before distances are compared.
  if (localSpace) point = object().ToLocal(point);
  const auto nearest = std::ranges::min_element(
      particles_, {}, [point](const Particle& each) { return Distance(each.position, point); });
  if (nearest != particles_.end()) particles_.erase(nearest);
}

bool ParticleEmitter::IsAlive() const {
  return std::ranges::any_of(GetAllInTree<ParticleEmitter>(),
                             [](const auto& layer) { return layer->emitting_ || !layer->particles_.empty(); });
}

void ParticleEmitter::OnEnable() {
  if (playOnWake) Start();
}

// Leaves `listed_` set. The next AdvanceParticles finds the emitter unavailable and unlists it; if
// it is started again before then, it keeps its one entry.
void ParticleEmitter::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleEmitter::Start() {
  if (emitting_ || !IsAvailable()) return;
  emitting_ = burstDue_ = true;
  stopped_ = false;
  // Negative time is the delay still to run: RunEmission emits nothing until this rises above 0.
  passTime_ = -delay;
  owed_ = 0;
  // Forgets the old position, so that a move made between two plays does not count as distance
  // travelled for `ratePerUnit`.
  lastPosition_.reset();
  Enlist();
}

void ParticleEmitter::Enlist() {
  // The flag keeps an emitter to one entry. A second one would advance its particles twice a
  // frame.
  if (!std::exchange(listed_, true)) PerRun<BusyEmitters>().all.emplace_back(this);
}

// Returns whether the emitter must stay on the busy list.
bool ParticleEmitter::Advance(float seconds) {
  if (!IsAvailable() || IsDoomed()) return false;
  if (collidesWith.bits != 0) carrier_ = GetInParents<RigidBody>();
  // Must come before RunEmission, which already moves each new particle by its own part of the
  // frame.
  for (Particle& particle : particles_) Move(particle, seconds);
  if (emitting_) RunEmission(seconds);
  // Particles that died on a hit are still there for the listeners, who may ask for the nearest to be killed.
  ReportHits();
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (emitting_ || !particles_.empty()) return true;
  if (!destroyWhenDone) return false;
  // Waits for the whole tree, as other layers may still have particles. Until then the emitter
  // stays listed, to ask again next frame.
  if (!IsAlive()) object().Destroy();
  return true;
}

void ParticleEmitter::RunEmission(float seconds) {
  // Taken before the delay is checked, so travel during the delay is not owed as particles later.
  // On the first frame both ends are the present position, and the distance is 0.
  const Vec2 from = std::exchange(lastPosition_, Position()).value_or(Position());
  passTime_ += seconds;
  if (passTime_ <= 0) return;
  if (std::exchange(burstDue_, false)) SpawnMany(burst);

  // Fractions carry over: a rate of 25 over 0.1 seconds owes 2.5, which spawns 2 and keeps 0.5.
  // The cap stops a long jump from asking for more than the emitter can hold.
  owed_ = std::min(owed_ + rate * seconds + ratePerUnit * Distance(from, Position()), static_cast<float>(maxParticles));
  const int count = static_cast<int>(owed_);
  owed_ -= static_cast<float>(count);
  // Spread over the frame and the way travelled, so that a stream does not come in clumps.
  for (int i = 0; i < count; ++i) {
    // With a count of 4, the first particle starts a quarter of the way along and moves for the
    // remaining three quarters of the frame; the last starts at the emitter and has no time left
    // to move.
    const float share = static_cast<float>(i + 1) / static_cast<float>(count);
    Pose pose = object().WorldPose();
    pose.position = Lerp(from, pose.position, share);
    if (Particle* particle = Spawn(pose)) Move(*particle, seconds * (1 - share));
  }

  if (passTime_ < duration) return;
  // Keeps the overshoot, so loops do not drift: a pass of 1 second that ends at 1.05 starts the
  // next at 0.05. The delay is not repeated.
  passTime_ -= duration;
  emitting_ = burstDue_ = loop;
}

// Stops at the first refusal, when the emitter is full. Enlisting is needed here because Emit can
// spawn while the emitter is not emitting.
void ParticleEmitter::SpawnMany(int count) {
  if (!IsAvailable()) return;
  while (count-- > 0 && Spawn(object().WorldPose()) != nullptr) Enlist();
}

// The result points into `particles_`, so it holds only until that vector next changes. Null means
// that `maxParticles` is reached.
ParticleEmitter::Particle* ParticleEmitter::Spawn(const Pose& pose) {
  if (ParticleCount() >= maxParticles) return nullptr;
  // `spread` reaches to either side: a direction of 90 with a spread of 15 gives 75 to 105. A
  // circle ignores both.
  const float heading = shape == EmitterShape::kCircle ? RandomFloat(0, 360) : direction + RandomFloat(-spread, spread);
  const Vec2 way = Vec2::FromAngle(heading);
  Vec2 place;
  switch (shape) {
    case EmitterShape::kCone:
      place = (onRim ? way : RandomInCircle()) * radius;
      break;
    case EmitterShape::kCircle:
      // The square root keeps the density even. Half the radius encloses a quarter of the area, so
      // a draw of 0.25 must land at 0.5; without it particles would crowd the centre.
      place = way * radius * (onRim ? 1 : std::sqrt(RandomFloat()));
      break;
    case EmitterShape::kBox:
      place = RandomInBox(box);
      break;
    case EmitterShape::kSprite:
      // PointOnSprite answers in world space, while `place` is in the emitter's own space like the
      // other shapes.
      place = object().ToLocal(PointOnSprite());
      break;
  }

  // In local space the particle keeps the emitter's coordinates, and Draw applies the pose.
  // Otherwise the pose is applied once, here, and later moves of the emitter leave the particle
  // behind.
  const Pose space = localSpace ? Pose{} : pose;
  // A particle has a single size, so uneven scale is averaged: (2, -4) gives 3.
  const float scale = (std::abs(space.scale.x) + std::abs(space.scale.y)) / 2;
  const float handedness = space.IsMirrored() ? -1 : 1;
  const Vec2 forward = (kRight * space.scale).Rotated(space.angle);
  const Vec2 position = space.ToOuter(place);
  // The random draws run in the order of these members, so reordering them changes what a given
  // random sequence produces.
  return &particles_.emplace_back(Particle{
      .position = position,
      .velocity = (way * space.scale).Rotated(space.angle) * speed.Draw(),
      .life = life.Draw(),
      .size = size.Draw() * scale,
      .angle = (upright ? 0 : forward.Angle()) + handedness * rotation.Draw(),
      .spin = handedness * spin.Draw(),
      .color = colors.empty() ? Color{} : RandomEntry(colors),
      .testedAt = position,
  });
}

// Takes the picture of `shapeSource`, or without one the nearest among the parents, and falls back
// to the emitter's position when there are no bounds.
Vec2 ParticleEmitter::PointOnSprite() const {
  const auto picture = shapeSource ? shapeSource->Get<SpriteRenderer>() : GetInParents<SpriteRenderer>();
  const std::optional<Rect> bounds = picture ? picture->LocalBounds() : std::nullopt;
  return bounds ? picture->object().ToWorld(bounds->Center() + RandomInBox(bounds->Size() * kSpriteCover)) : Position();
}

void ParticleEmitter::Move(Particle& particle, float seconds) {
  particle.age += seconds;
  particle.velocity += kGravity * (gravity * seconds);
  // Dividing slows a particle without ever turning it round, however long the frame. A drag of 2
  // over 0.5 seconds halves the speed, where multiplying by 1 - 2 * 0.5 would stop it dead.
  particle.velocity /= 1 + drag * seconds;
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
  if (Collides()) {
    Collide(particle);
  } else {
    // Keeps the start of the next ray up to date, so that collisions switched on later do not
    // sweep the particle's whole past path.
    particle.testedAt = particle.position;
  }
}

void ParticleEmitter::Collide(Particle& particle) {
  if (!PerRun<RayBudget>().Grants(particle.untested)) {
    // `testedAt` stays where it was, so the next granted test covers all the way moved since.
    ++particle.untested;
    return;
  }
  const Vec2 from = std::exchange(particle.testedAt, particle.position);
  const auto frames = static_cast<float>(std::exchange(particle.untested, 0) + 1);
  QueryFilter filter = QueryFilter::Solid(collidesWith);
  if (carrier_) filter = filter.Ignoring(carrier_->object());
  // Under a budget the same ray looks on, as far as the particle goes before its next turn, for what lies ahead.
  const auto rounds = static_cast<float>(PerRun<RayBudget>().Rounds());
  const Vec2 way = particle.position - from;
  // `way / frames` is the mean step per frame. A particle that waited 2 frames has moved for 3;
  // with 3 rounds, a way of 0.6 is looked along for another 0.6.
  const std::optional<RayHit> surface = FirstSurface(from, particle.position + way * (rounds / frames), filter);
  if (!surface) return;
  Remember(*surface);
  // The surface lies ahead and is not reached yet. It has been remembered only so that DrawnAt can
  // use it while the particle waits.
  if (surface->distance > way.Length()) return;

  const Ref<RigidBody> body = surface->collider->Body();
  Object& struck = body ? body->object() : surface->collider->object();
  if (object().Listens(Hook::kParticleHit) || struck.Listens(Hook::kParticleHit)) {
    // Impacts on one object in a frame are gathered into one hit, so its listeners are called once
    // with all of them.
    auto hit = std::ranges::find_if(hits_, [&](const ParticleHit& each) { return each.struck == &struck; });
    if (hit == hits_.end()) hit = hits_.insert(hit, {this, &struck, {}});
    hit->impacts.push_back({surface->point, surface->normal, particle.velocity, surface->collider});
  }

  // The part of the velocity along the normal. For (3, -4) on a floor it is (0, -4); with friction
  // 0.5 and bounce 0.25 the particle leaves at (1.5, 1).
  const Vec2 into = surface->normal * Dot(particle.velocity, surface->normal);
  particle.position = particle.testedAt = surface->point + surface->normal * kSkin;
  particle.velocity = (particle.velocity - into) * (1 - friction) - into * bounce;
  particle.spin *= bounce;
  // Marks it dead by age; Advance erases it after the hits are reported.
  if (dieOnHit) particle.age = particle.life;
}

// Keeps the latest surfaces, newest at the back. A known face is replaced by its new record, and
// when the list is full the oldest makes room.
void ParticleEmitter::Remember(const RayHit& surface) {
  auto same = std::ranges::find_if(surfaces_, [&surface](const Surface& each) {
    return each.collider == surface.collider && Dot(each.normal, surface.normal) > kSameFace;
  });
  if (same == surfaces_.end() && surfaces_.size() == kSurfacesKept) same = surfaces_.begin();
  if (same != surfaces_.end()) surfaces_.erase(same);
  surfaces_.push_back({surface.collider, surface.point, surface.normal});
}

Vec2 ParticleEmitter::DrawnAt(const Particle& particle) const {
  if (particle.untested == 0) return particle.position;
  for (const Surface& surface : surfaces_) {
    const float depth = Dot(surface.point - particle.position, surface.normal);
    // The depth is measured from an endless plane, so the collider must also contain the point;
    // otherwise particles beside or below a ledge would be moved. The collider may be gone by now,
    // hence the check.
    if (depth > 0 && surface.collider && surface.collider->Contains(particle.position)) {
      // Shifts only the picture: a particle 0.2 deep is drawn 0.21 along the normal, just outside.
      // Its real position waits for its test.
      return particle.position + surface.normal * (depth + kSkin);
    }
  }
  return particle.position;
}

void ParticleEmitter::ReportHits() {
  // Empties `hits_` before any listener runs, so hits recorded meanwhile go into a fresh list.
  for (const ParticleHit& hit : std::exchange(hits_, {})) {
    const auto tell = [&hit](Component& listener) { listener.OnParticleHit(hit); };
    if (hit.struck) Notify(object(), tell);
    // The struck object is checked again because listeners have just run. An emitter that struck
    // its own object is not told twice.
    if (hit.struck && hit.struck != &object()) Notify(*hit.struck, tell);
  }
}

void ParticleEmitter::Draw(Painter& painter, const Pose& pose) const {
  if (particles_.empty() || !sprite) return;
  constexpr double kLifeScatter = 997;
  constexpr double kIdScatter = 0.618034;
  if (localSpace) painter.Transform(pose);
  const float spriteWidth = sprite.Size().x;
  // Read after the transform, so that the view is in the same space as the particle positions.
  const Rect view = painter.View();
  for (const Particle& particle : particles_) {
    const float share = InverseLerp(0, particle.life, particle.age);
    const float width = particle.size * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(share));
    // Stretching lengthens the picture along its motion: a width of 0.2, a stretch of 0.05 and a
    // speed of 10 give 0.7.
    const float length = width + stretch * particle.velocity.Length();
    const float angle = stretch > 0 ? particle.velocity.Angle() : particle.angle;
    // Serves as a random number that lasts; the id tells apart emitters whose particles all live equally long.
    const float rank = static_cast<float>(std::fmod(particle.life * kLifeScatter + Id() * kIdScatter, 1.0));
    const Vec2 at = DrawnAt(particle);
    // Particles centred outside the view count as 0, so they do not use up the share of those that
    // are seen.
    const float screens = view.Contains(at) ? width * length / (view.Size().x * view.Size().y) : 0;
    if (!PerRun<SmokeBudget>().Admits(screens, rank)) continue;
    // Both factors are divided by the sprite's width, so `size` means drawn width and an
    // unstretched picture keeps its proportions.
    painter.DrawSprite(sprite, {at, angle, Vec2{length, width} / spriteWidth},
                       color * particle.color * ColorAt(colorOverLife, share));
  }
}

void AdvanceParticles() {
  const float seconds = FrameTime();
  if (seconds == 0) return;
  auto& all = PerRun<BusyEmitters>().all;
  std::vector<int> waits;
  if (Quality().particleRays > 0) {
    for (const ParticleEmitter* emitter : all) {
      // Skips the emitters that Advance would refuse, as their particles will not ask for tests
      // and would only raise the threshold for others.
      if (emitter == nullptr || !emitter->IsAvailable() || emitter->IsDoomed() || !emitter->Collides()) continue;
      for (const auto& particle : emitter->particles_) waits.push_back(particle.untested);
    }
  }
  // Must come before the first Advance, since Collide draws on this plan.
  PerRun<RayBudget>().Plan(Quality().particleRays, waits);
  // Listeners may start more emitters meanwhile.
  for (size_t i = 0; i < all.size(); ++i) {
    ParticleEmitter* emitter = all[i];
    if (emitter == nullptr || emitter->Advance(seconds)) continue;
    emitter->listed_ = false;
    // Nulled rather than erased, so that the indices of this walk stay valid while listeners
    // append to the list.
    all[i] = nullptr;
  }
  EraseGone(all);
}

}  // namespace engine
