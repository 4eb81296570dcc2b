#pragma once

#include "creatures/plovik/animal_controller.h"
#include "engine/scene/template.h"

namespace Plovik {

/// Crawls about, leaps onto a limb, and grows on what it sucks.
class LeechController : public AnimalController {
 public:
  static void Describe(engine::Class<LeechController>& c);

  /// Its growth, up to twice its size. It shows once the leech has let go.
  float scaled() const { return scaledd; }
  void SetScaled(float factor);
  void ForceIdle();
  void RemoveAllJoit();
  void Dead() override;

  void OnFrame() override;

  engine::Ref<BodyPath> currentTarget;
  /// Left behind at its death.
  engine::Template blood;
  float defaultScale = 0.25F;
  /// The way it crawls.
  int intMoveDirection = 1;
  /// The mouth.
  engine::Ref<engine::Object> attackPosition;

 private:
  std::shared_ptr<AnimalState> FirstState() const override;

  float scaledd = 1;
};

/// Crawls to and fro until a limb is in range.
class LeechIdle : public AnimalState {
 public:
  void EnterState(AnimalController& animal) override;
  void UpdateState(AnimalController& animal) override;
  void ExitState(AnimalController& animal) override;

 private:
  static constexpr float moveForce = 0.5F;

  void Crawl(LeechController& leech);

  /// Starts so high that the first leap comes at once.
  float deltaAttack = 2;
  int currentDirection = 1;
  float changeDirectionDuration = 5;
  float deltaChange = 0;
};

/// In the air, until its mouth meets a limb or it lands.
class LeechJump : public AnimalState {
 public:
  void EnterState(AnimalController& animal) override;
  void UpdateState(AnimalController& animal) override;

 private:
  static constexpr float junpForce = 1000;
};

/// Hangs on a limb and sucks, for as long as the limb lasts.
class LeechAttack : public AnimalState {
 public:
  void EnterState(AnimalController& animal) override;
  void UpdateState(AnimalController& animal) override;
  void ExitState(AnimalController& animal) override;

 private:
  float deltaTime = 0;
};

}  // namespace Plovik
