/*
 * Holds what the kinds of titan share: walking and flying, finding room to stand, posing the arms,
 * and firing projectiles and lasers. Movement acts through physics bodies, and arm poses only set
 * target angles for the balance motors. The kinds call these parts from their stick and skill
 * handlers, while the virtual hooks decide how controls, sounds and beams behave in a given set.
 * Initialized has to run with the figure in place, since it clears the titan of its surroundings
 * there.
 */
#include "creatures/titans/titan.h"

#include "body/limb_base.h"
#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/storage/preferences.h"
#include "fighters/balance_motor.h"
#include "gridsandbox/guns/lazer_beam.h"

using namespace engine;

namespace titans {
namespace {

constexpr float kNearVertical = 0.9F;
constexpr float kLaserPush = 10000;
constexpr float kBeamSeconds = 0.25F;
constexpr float kPartingCheckSeconds = 0.2F;
constexpr LayerMask kRoom = LayerMask::Of({layers::kHardSurface, layers::kGround});

}  // namespace

// Compares the raw y, so at full tilt the two-arm zone reaches about 26 degrees from vertical. A
// stick pushed only halfway up, (0, 0.5), falls through to the right side.
Side RaisedSide(Vec2 stick) {
  if (std::abs(stick.y) >= kNearVertical) return Side::kBoth;
  return stick.x > 0 ? Side::kLeft : Side::kRight;
}

// The sign is dropped, so callers choose the side themselves: (1, 1) and (-1, 1) both give 135.
float GetAngle(Vec2 direction) {
  return direction.IsZero() ? 0 : std::abs(DeltaAngle(kDown.Angle(), direction.Angle()));
}

void Titan::Initialized() {
  IgnoreCollision(Figure(), Figure());
  StandClear();
  // The figure's name is the key, so titans of one name share the hint, and renaming a figure
  // gives it a fresh one.
  Tutorial->SetActive(prefs::GetInt(Figure().name) <= 0);
}

void Titan::Selection() {
  TakeControls();
  if (!Tutorial->IsActiveSelf()) return;
  Tutorial->SetActive(false);
  prefs::SetInt(Figure().name, 1);
}

// --- Moving ---

bool Titan::Steer(Vec2 stick) {
  isMove = !stick.IsZero();
  // The last direction is kept while the stick rests; a stick with x at exactly 0 counts as right.
  if (isMove) moveLeft = stick.x < 0;
  return isMove;
}

Vec2 Titan::Push() const { return (moveLeft ? kLeft : kRight) * speed * FrameTime(); }

// Neither foot is pushed in the call that changes the turn. A broken leg still gets its turn, but
// no push, so the titan limps on the other.
void Titan::Walk() {
  delta += FrameTime();
  if (delta >= moveStep) {
    changeFoot = !changeFoot;
    delta = 0;
    return;
  }
  const Ref<RigidBody> foot = changeFoot ? leftFoot : rightFoot;
  if (foot && (changeFoot ? LeftLegValid() : RightLegValid())) foot->AddForce(Push());
}

void Titan::CarMove() { rb->AddForce(Push()); }

// Replaces the whole velocity, including any fall gathered so far.
void Titan::FlyAt(Vec2 stick, float flightSpeed) { rb->SetVelocity(stick * flightSpeed * FrameTime()); }

Routine Titan::Rise(Vec2 end, float seconds) {
  const Vec2 start = rb->Position();
  for (float time = 0; time <= seconds;) {
    time += kStepSeconds;
    rb->MovePosition(Lerp(start, end, time / seconds));
    co_await AfterStep();
  }
}

// Starts from the figure's own position, so a figure without solid colliders gives an empty box
// there, and the differences in StandClear cannot be negative.
Rect Titan::Extent() const {
  Rect bounds{Figure().Position(), Figure().Position()};
  for (const auto& collider : Figure().GetAllInTree<Collider>()) {
    if (!collider->IsTrigger()) bounds = bounds.Including(collider->Bounds().min).Including(collider->Bounds().max);
  }
  return bounds;
}

std::vector<Ref<Object>> Titan::Covered() const {
  const Rect bounds = Extent();
  std::vector<Ref<Object>> covered;
  for (const auto& collider : OverlapBoxAll(bounds.Center(), bounds.Size())) {
    if (!collider->Get<body::LimbBase>()) continue;
    Ref<Object> whole = &collider->object();
    // Limbs under one parent count as one ragdoll, however many of them reach into the box; a limb
    // without a parent stands for itself.
    if (whole->Parent()) whole = whole->Parent();
    if (std::ranges::count(covered, whole) == 0) covered.push_back(whole);
  }
  return covered;
}

// The ragdoll may be destroyed during a wait, so it is tested again before each look and before
// collisions are restored.
Routine Titan::PassThrough(Ref<Object> ragdoll) {
  IgnoreCollision(Figure(), *ragdoll);
  while (ragdoll && std::ranges::count(Covered(), ragdoll) > 0) co_await Seconds(kPartingCheckSeconds);
  if (ragdoll) IgnoreCollision(Figure(), *ragdoll, false);
}

void Titan::StandClear() {
  Object& figure = Figure();
  const Rect bounds = Extent();
  const Vec2 below = figure.Position() - bounds.min;
  const Vec2 above = bounds.max - figure.Position();
  // Downward twice, because a ray that starts inside the floor cannot tell how deep it is.
  const std::pair<Vec2, float> extents[] = {
      {kDown, below.y}, {kDown, below.y}, {kUp, above.y}, {kLeft, below.x}, {kRight, above.x}};
  for (const auto& [direction, extent] : extents) {
    if (const auto surface = Raycast(figure.Position(), direction, extent, QueryFilter::Solid(kRoom))) {
      // Moves back by the part of the extent that lies beyond the surface. With feet 4 below the
      // centre and the floor 1 below it, the titan rises by 3, and the second downward ray then
      // finds nothing left to correct.
      figure.Translate(direction * (surface->distance - extent));
    }
  }
  for (const auto& ragdoll : Covered()) rb->Run(PassThrough(ragdoll));
}

// --- Arms ---

void Titan::Turn(fighters::BalanceMotor* motor, float degrees) {
  // Kinds may leave motors unset, so a null one is passed over.
  if (motor != nullptr) motor->targetRotation = degrees;
}

void Titan::PoseLeft(float degrees) {
  Turn(leftHand, degrees);
  Turn(leftArm, degrees);
}

void Titan::PoseRight(float degrees) {
  Turn(rightHand, degrees);
  Turn(rightArm, degrees);
}

// The right upper arm has a rest angle of its own, so PoseRight(0) would not do here.
void Titan::EndControll() {
  PoseLeft(0);
  Turn(rightHand, 0);
  Turn(rightArm, rightArmRest_);
}

Side Titan::AimOneArm(Vec2 stick) {
  const float angle = GetAngle(stick);
  const Side side = RaisedSide(stick);
  if (side == Side::kBoth) {
    Turn(leftHand, angle);
    Turn(rightHand, -angle);
  } else {
    // Lowers both arms before one is raised, so the arm used a moment ago does not stay up. A
    // stick at (1, 0) sends the left arm to 90, one at (-1, 0) the right arm to -90.
    EndControll();
    side == Side::kLeft ? PoseLeft(angle) : PoseRight(-angle);
  }
  return side;
}

// --- Weapons ---

Ref<Object> Titan::Throw(const Template& projectile, Vec2 from, float angle, Vec2 push) const {
  const Ref<Object> thrown = Instantiate(projectile, from, angle);
  // Comes before the push, as the projectile may start inside the titan's own colliders.
  IgnoreCollision(*thrown, Figure());
  thrown->Get<RigidBody>()->AddForce(push);
  return thrown;
}

void Titan::Fire(const Template& projectile, const Object& shotPoint, Vec2 breech, float force) {
  // The way from the breech is not normalized: 0.5 units with a force of 100 give a push of 50.
  ArmProjectile(*Throw(projectile, shotPoint.Position(), shotPoint.Angle(), (shotPoint.Position() - breech) * force));
}

void Titan::Light(ParticleEmitter& aura) {
  aura.Play();
  if (const auto sound = aura.Get<AudioSource>()) sound->Play();
}

LayerMask Titan::Mirrors(Beam /*beam*/) const { return LayerMask::Of({layers::kHardSurface}); }

void Titan::DoLazer(Vec2 start, Vec2 direction, int maxReflex) {
  CastLaser(start, direction, nullptr, maxReflex, Beam::kCutting);
}

void Titan::DoLazerFire(Vec2 start, Vec2 direction, int maxReflex) {
  CastLaser(start, direction, nullptr, maxReflex, Beam::kBurning);
}

// Follows one straight stretch and calls itself for the next. Each limb met is torn off; the first
// mirror ends the drawn segment and starts the reflected cast, so hits must come nearest first.
// With 5 segments the calls count down 5, 4, 3, 2, 1. Where no mirror is met, nothing is drawn.
void Titan::CastLaser(Vec2 start, Vec2 direction, const Object* igroneObject, int segments, Beam beam) {
  bool drawn = false;
  for (const RayHit& hit : RaycastAll(start, direction, kAnyDistance, QueryFilter::Solid())) {
    if (!hit.collider) continue;
    const Object& struck = hit.collider->object();
    if (const auto limb = struck.Get<body::LimbBase>()) TearOff(*limb, hit, beam);
    if (!Mirrors(beam).Has(struck.Layer())) continue;
    // Without this stop the loop goes on past the mirrors and tears off limbs further along the
    // line.
    if (drawn && StopsInWalls(beam)) return;
    // A reflected ray starts on the surface it left, which would otherwise count as its next
    // mirror at once.
    if (drawn || &struck == igroneObject) continue;

    drawn = true;
    const Ref<Object> segment = Instantiate(m_lazerBeam, start);
    segment->Get<lazerBeam>()->SetupBeam(start, hit.point);
    segment->Destroy(kBeamSeconds);
    if (segments > 1) CastLaser(hit.point, Reflect(direction, hit.normal), &struck, segments - 1, beam);
  }
}

void Titan::TearOff(body::LimbBase& limb, const RayHit& hit, Beam beam) {
  HurtByLaser(limb, hit);
  limb.DestroyHingeJoint();
  beam == Beam::kBurning ? limb.AffectHot() : limb.DisableBalance();
  // The push goes against the surface normal, into the limb, and acts at the point of impact, so
  // an off-centre hit also spins it.
  if (const auto rigid = limb.Get<RigidBody>()) rigid->AddForceAt(-hit.normal * kLaserPush, hit.point);
}

}  // namespace titans
