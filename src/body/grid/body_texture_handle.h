#pragma once

#include "body/limb_texture.h"

/// The picture of a grid limb. It takes one wound a second, shows no paint, and burns only once and only for show.
class BodyTextureHandle : public body::LimbTexture {
 public:
  static void Describe(engine::Class<BodyTextureHandle>& c);

  void TakeBlood(engine::Vec2 position, int targetDiameter) override;
  void HotBody() override;
  void FireExit() override;
  /// Walks its pixels along the ramp of acid colours, once.
  void Acid() { Run(AxitProcess()); }
  /// Hides the picture.
  void SkeletonBody();

  void OnFrame() override { deltaTakeBlood -= engine::FrameTime(); }

  std::vector<engine::Color> axitColors;

 private:
  void ShowPaint() override {}
  void CutToBodyy(Spot centre);
  engine::Routine AxitProcess();
  void AcidStep();

  /// Of the latest wound.
  int diameter = 50;
  /// A wound is drawn only while this is below 0.
  float deltaTakeBlood = 0;
  /// Fire, and acid, have started once.
  bool isFire = false;
  bool isAcid = false;
  engine::Ref<engine::Object> localFireBodyParticle;
  engine::Sprite dissolving_;
  /// Each pixel's place on the ramp.
  std::vector<size_t> curentPixelColor;
};
