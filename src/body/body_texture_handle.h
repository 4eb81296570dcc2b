#pragma once

#include "body/hinge_lock.h"
#include "body/limb_texture.h"

namespace body {

/// The picture of a Plovik or Kelmar limb. Fire and acid eat it pass by pass until the limb falls off; ice tints it
/// and locks its joint. Ice and water put fire out, fire and water thaw ice, and fire ends acid for good.
class BodyTextureHandle : public LimbTexture {
 public:
  static void Describe(engine::Class<BodyTextureHandle>& c);

  void TakeBlood(engine::Vec2 position, int targetDiameter) override;
  void HotBody() override;
  void FireExit() override;
  void StartIce();
  void IceExit();
  void TakeAxit();
  bool IsFrozen() const { return iceBodyProcessing; }

  void OnStep() override;

  std::vector<engine::Color> axitColor;

 protected:
  struct Style {
    /// Coloured rings round a wound's hole.
    int woundRings;
    /// Seconds between two passes of fire or acid.
    float period;
    /// Each pass of fire adds to the last one, instead of flickering over the unburnt picture.
    bool burnAccumulates;
  };
  explicit BodyTextureHandle(Style style) : style_(style) {}

  void CutJoint();

 private:
  /// What follows the last pass.
  virtual engine::Routine FinishBurning() = 0;
  virtual engine::Routine FinishDissolving() = 0;

  void CutToBody(Spot centre);
  engine::Routine FireToBody();
  engine::Routine AxitToBody();

  Style style_;
  engine::RoutineHandle hotProcess;
  engine::Ref<engine::Object> currentFireObject;
  /// Acid has started once.
  bool isAxiting = false;
  engine::RoutineHandle axitProcessing;
  engine::Ref<engine::Object> currentAxitObject;
  bool iceBodyProcessing = false;
  engine::Ref<engine::Object> currentIceParticle;
  HingeLock hingeLock_;
  engine::Sprite beforeIce;
  engine::Sprite afterIce;
};

}  // namespace body
