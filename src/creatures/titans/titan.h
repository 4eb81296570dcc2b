#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "fighters/rig.h"

namespace body {
class LimbBase;
}
namespace engine {
class ParticleEmitter;
struct RayHit;
}  // namespace engine
namespace fighters {
class BalanceMotor;
}

namespace titans {

class Transformer;

/// The arms that the arm stick raises. A titan faces the player, so its left is on the screen's right.
enum class Side { kLeft, kRight, kBoth };
Side RaisedSide(engine::Vec2 stick);
/// Degrees from straight down: 90 to either side, 180 straight up.
float GetAngle(engine::Vec2 direction);

/// A giant that the player steers. Each set mixes this into its own component base and supplies the protected hooks;
/// the kinds are templates over those two bases. The component sits on the main body, with the limbs below it.
class Titan {
 public:
  virtual ~Titan() = default;

  virtual void Initialized();
  /// The popup relays both sticks in every physics step, `Move` first.
  virtual void Move(engine::Vec2 /*stick*/) {}
  virtual void Arm(engine::Vec2 /*stick*/) {}
  virtual void AttackSkill1() {}
  virtual void AttackSkill2() {}
  virtual void Transfer() {}
  /// It is the new form of a finished change.
  virtual void EndTransfer() {}

  /// The player tapped it: hands it to the popup, and retires the hint for all titans of its name.
  void Selection();
  /// Hands it to the popup and leaves its hint alone, as a change of form does.
  virtual void TakeControls() = 0;
  /// Picks the popup's layout.
  virtual int Kind() const = 0;
  virtual engine::Object& Figure() const = 0;

  bool LeftLegValid() const { return fighters::IsWhole(leftFoots); }
  bool RightLegValid() const { return fighters::IsWhole(rightFoots); }

  engine::Ref<engine::RigidBody> rb;
  /// A push or a velocity, multiplied by the frame time.
  float speed = 0;
  bool isMove = false;
  bool moveLeft = false;
  /// The first-use hint.
  engine::Ref<engine::Object> Tutorial;

  fighters::Joints leftFoots;
  fighters::Joints rightFoots;
  engine::Ref<engine::RigidBody> leftFoot;
  engine::Ref<engine::RigidBody> rightFoot;
  /// Seconds into the current step, and the length of one.
  float delta = 0;
  float moveStep = 1;
  /// It is the left foot's turn.
  bool changeFoot = false;

  /// Forearms and upper arms. Those that a kind does not steer are left out.
  engine::Ref<fighters::BalanceMotor> leftHand;
  engine::Ref<fighters::BalanceMotor> rightHand;
  engine::Ref<fighters::BalanceMotor> leftArm;
  engine::Ref<fighters::BalanceMotor> rightArm;

  /// A skill is running.
  bool isAttack = false;
  engine::Template m_lazerBeam;

 protected:
  enum class Beam { kCutting, kBurning };
  static constexpr int kArmLaserSegments = 5;

  template <class Class>
  static void DescribeTitan(Class& c) {
    c.Field("rb", &Titan::rb)
        .Field("speed", &Titan::speed)
        .Field("isMove", &Titan::isMove)
        .Field("Tutorial", &Titan::Tutorial)
        .Field("leftFoots", &Titan::leftFoots)
        .Field("rightFoots", &Titan::rightFoots)
        .Field("leftFoot", &Titan::leftFoot)
        .Field("rightFoot", &Titan::rightFoot)
        .Field("moveStep", &Titan::moveStep)
        .Field("leftHand", &Titan::leftHand)
        .Field("rightHand", &Titan::rightHand)
        .Field("leftArm", &Titan::leftArm)
        .Field("rightArm", &Titan::rightArm)
        .Field("isAttack", &Titan::isAttack)
        .Field("m_lazerBeam", &Titan::m_lazerBeam)
        .Operation("Selection", &Titan::Selection);
  }

  // --- Moving ---

  /// Takes note of the move stick; false when it is at rest.
  bool Steer(engine::Vec2 stick);
  /// The feet take turns at being pushed.
  void Walk();
  void CarMove();
  void FlyAt(engine::Vec2 stick, float flightSpeed);
  /// Carries the main body to `end` in a straight line.
  engine::Routine Rise(engine::Vec2 end, float seconds);
  /// Shifts it out of the floor, the walls and the ceiling. It is far larger than the spot that it is put on.
  /// It passes through the ragdolls that it then covers until they have parted, or they would be wedged in it.
  void StandClear();

  // --- Arms, by world angles from straight down ---

  static void Turn(fighters::BalanceMotor* motor, float degrees);
  void PoseLeft(float degrees);
  void PoseRight(float degrees);
  /// Lowers the arms.
  void EndControll();
  /// Points one whole arm along the stick and lowers the other; near vertical it turns just the two forearms.
  Side AimOneArm(engine::Vec2 stick);

  // --- Weapons ---

  /// Creates a projectile that passes through this titan, and pushes it once.
  engine::Ref<engine::Object> Throw(const engine::Template& projectile, engine::Vec2 from, float angle,
                                    engine::Vec2 push) const;
  /// Throws an armed projectile from `shotPoint`, pushed by `force` times the way there from `breech`.
  void Fire(const engine::Template& projectile, const engine::Object& shotPoint, engine::Vec2 breech, float force);
  /// A shot that tears off every limb in its line, and bounces off the room until it has that many segments.
  void DoLazer(engine::Vec2 start, engine::Vec2 direction, int maxReflex);
  /// The same, but it sets the limbs alight instead of making them limp.
  void DoLazerFire(engine::Vec2 start, engine::Vec2 direction, int maxReflex);

  /// Plays an aura, with the sound on its object if there is one.
  static void Light(engine::ParticleEmitter& aura);

  // --- What the sets do in their own ways ---

  virtual void HideControls() = 0;
  virtual void ShowControls() = 0;
  virtual void PlayShotSound(const engine::Sound& clip) = 0;
  virtual void ArmProjectile(engine::Object& /*projectile*/) {}
  virtual void HurtByLaser(body::LimbBase& /*limb*/, const engine::RayHit& /*hit*/) {}
  /// The layers that reflect that beam, and whether it goes no further than the second such surface.
  virtual engine::LayerMask Mirrors(Beam beam) const;
  virtual bool StopsInWalls(Beam /*beam*/) const { return false; }
  virtual void FreezeTime() = 0;
  virtual void SkeletonCharactor() = 0;
  virtual engine::Ref<Transformer> SceneTransformer() const = 0;

  /// Where the right upper arm rests.
  float rightArmRest_ = 0;

 private:
  engine::Vec2 Push() const;
  /// The box round its solid parts.
  engine::Rect Extent() const;
  /// The ragdolls and loose limbs that reach into that box.
  std::vector<engine::Ref<engine::Object>> Covered() const;
  engine::Routine PassThrough(engine::Ref<engine::Object> ragdoll);
  void CastLaser(engine::Vec2 start, engine::Vec2 direction, const engine::Object* igroneObject, int segments,
                 Beam beam);
  void TearOff(body::LimbBase& limb, const engine::RayHit& hit, Beam beam);
};

}  // namespace titans
