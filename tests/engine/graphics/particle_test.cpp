/*
 * Drives particle emitters through simulated frames and checks how many particles live, what they
 * strike and what reaches the screen. Scenes are built from JSON, a HitRecorder on the struck or
 * the emitting object gathers hits, and the tests compare them with the arithmetic of rate, speed
 * and distance. Three tests set Quality().particleRays, which limits the collision tests of a
 * frame, before anything is emitted; 0 there means no limit. Times are game seconds, at 60 frames
 * a second.
 */
#include <fmt/core.h>

#include <set>

#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/screen.h"
#include "engine/scene/content.h"
#include "engine/scene/registry.h"
#include "support/game_test.h"

namespace {

using namespace engine;

/// A green channel above this is a particle.
constexpr int kLit = 40;

// Keeps a copy of the hits sent to its object, so that a test can read them once the frames have
// run. With killsThem set it also kills the particle nearest to each impact from inside the
// callback.
struct HitRecorder : Component {
  void OnParticleHit(const ParticleHit& hit) override {
    hits.push_back(hit);
    if (killsThem) {
      for (const ParticleImpact& impact : hit.impacts) hit.emitter->KillNearest(impact.point);
    }
  }
  std::vector<ParticleHit> hits;
  bool killsThem = false;
};

TEST(Particles, APassEmitsItsBurstAndRateAndStopLetsThemLiveOn) {
  TestGame game;
  const auto effect = game.Build(R"({
      "components": {"ParticleEmitter": {"burst": 5, "rate": 20, "duration": 0.5, "life": 2, "destroyWhenDone": true}},
      "children": [{"name": "smoke", "components": {"ParticleEmitter": {"loop": true, "rate": 10, "life": 3}}}]})");
  const auto emitter = effect->Get<ParticleEmitter>();
  // The burst gives 5 and half a second at 20 a second gives 10, so 15. With a life of 2, none has
  // died after one second, though the pass is over.
  game.Wait(1);
  EXPECT_NEAR(emitter->ParticleCount(), 15, 1);
  EXPECT_FALSE(emitter->IsEmitting());
  EXPECT_TRUE(emitter->IsPlaying());

  emitter->Stop();
  EXPECT_FALSE(emitter->IsPlaying());
  // At 3.5 seconds the emitter's own last particle, born at 0.5, is long dead, but smoke born just
  // before the stop at 1 lives until 4.
  game.Wait(2.5F);
  EXPECT_TRUE(effect) << "the smoke is still in the air";
  // 4.2 seconds is past that, so destroyWhenDone may now remove the object, which turns the Ref
  // null.
  game.Wait(0.7F);
  EXPECT_FALSE(effect);
}

TEST(Particles, HitsFollowMirroringSpareTheirOwnBodyAndReachBothSidesOncePerObject) {
  TestGame game;
  Classes().Add<HitRecorder>();
  const auto wall = game.Build(R"({"position": [-4, 0], "components": {"BoxCollider": {"size": [1, 9]}}})");
  // The scale of -1 turns the muzzle towards the wall on the left and moves the gun's own collider
  // from x = 2 to x = -2, straight into the line of fire, where it must be passed over.
  const auto gun = game.Build(R"({"scale": [-1, 1],
      "components": {"RigidBody": {"type": "kinematic"}, "BoxCollider": {"offset": [2, 0]}},
      "children": [{"name": "muzzle", "components": {"ParticleEmitter":
          {"playOnWake": false, "spread": 0, "speed": 100, "collidesWith": "all", "dieOnHit": true}}}]})");
  const auto emitter = gun->GetInTree<ParticleEmitter>();
  const auto atWall = wall->Add<HitRecorder>();
  const auto atMuzzle = emitter->object().Add<HitRecorder>();
  atMuzzle->killsThem = true;
  emitter->Emit(3);
  // Speed is taken when a particle is emitted: the first three keep 100 and reach the wall well
  // within 0.3 seconds, while the two emitted next stay where they are.
  emitter->speed = 0;
  emitter->Emit(2);
  game.Wait(0.3F);

  // Three impacts on one wall arrive as a single hit, and both the wall and the emitter's object
  // receive it.
  ASSERT_EQ(atWall->hits.size(), 1U);
  ASSERT_EQ(atMuzzle->hits.size(), 1U);
  const ParticleHit& hit = atMuzzle->hits[0];
  EXPECT_EQ(hit.struck, wall);
  ASSERT_EQ(hit.impacts.size(), 3U);
  // The wall is centred on -4 and 1 wide, so its near face is at -3.5.
  EXPECT_NEAR(hit.impacts[0].point.x, -3.5, 0.02);
  EXPECT_NEAR(hit.impacts[0].normal.x, 1, 1e-3);
  EXPECT_NEAR(hit.impacts[0].velocity.x, -100, 1e-3);
  // dieOnHit and killsThem both go for the same three particles; a double removal would take one
  // of the two still ones and leave fewer than 2.
  EXPECT_EQ(emitter->ParticleCount(), 2) << "those that struck nothing are spared";
}

TEST(Particles, ARayBudgetDelaysHitsInTurnButLosesNoneNorLetsAnyThrough) {
  struct Case {
    int budget;
    std::vector<int> impactsPerFrame;
  };
  // Ten particles arrive together: without a limit they strike in one frame, at 4 rays a frame as
  // 4, 4 and 2, and at 3 as 3, 3, 3 and 1.
  for (const auto& [budget, expected] : {Case{0, {10}}, Case{4, {4, 4, 2}}, Case{3, {3, 3, 3, 1}}}) {
    SCOPED_TRACE(budget);
    TestGame game;
    Classes().Add<HitRecorder>();
    Quality().particleRays = budget;
    const auto wall = game.Build(R"({"components": {"BoxCollider": {"size": [0.1, 4]}}})");
    const auto atWall = wall->Add<HitRecorder>();
    // Two jets of five, so that the turns go round both; each would be well past the thin wall within two frames.
    std::vector<Ref<ParticleEmitter>> jets;
    for (int i = 0; i < 2; ++i) {
      jets.push_back(game.Build(R"({"position": [-1, 0], "components": {"ParticleEmitter":
          {"playOnWake": false, "spread": 0, "speed": 12, "collidesWith": "all", "dieOnHit": true}}})")
                         ->Get<ParticleEmitter>());
      jets.back()->Emit(5);
    }

    std::vector<int> impactsPerFrame;
    std::set<const ParticleEmitter*> struckBy;
    for (int frame = 0; frame < 20; ++frame) {
      // The recorder's list grows over the frames, so only entries past the old size belong to
      // this one.
      const size_t seen = atWall->hits.size();
      game.RunFrames(1);
      int impacts = 0;
      for (size_t i = seen; i < atWall->hits.size(); ++i) {
        struckBy.insert(atWall->hits[i].emitter);
        for (const ParticleImpact& impact : atWall->hits[i].impacts) {
          EXPECT_NEAR(impact.point.x, -0.05, 1e-3) << "met at the near face, however late";
          ++impacts;
        }
      }
      // Frames without impacts are left out, so the list does not depend on when the jets arrive.
      if (impacts > 0) impactsPerFrame.push_back(impacts);
    }
    EXPECT_EQ(impactsPerFrame, expected);
    EXPECT_EQ(struckBy.size(), 2U);
    EXPECT_EQ(jets[0]->ParticleCount() + jets[1]->ParticleCount(), 0);
  }
}

TEST(Particles, UnderARayBudgetABusyEmitterLeavesTheOthersTheirTurn) {
  TestGame game;
  Classes().Add<HitRecorder>();
  Quality().particleRays = 4;
  const auto wall = game.Build(R"({"components": {"BoxCollider": {"size": [0.1, 4]}}})");
  const auto atWall = wall->Add<HitRecorder>();
  // Listed first, and enough to use up every frame's budget by themselves: they fly away from the wall.
  const auto away = game.Build(R"({"position": [-1, 0], "components": {"ParticleEmitter":
      {"playOnWake": false, "direction": 180, "spread": 0, "speed": 3, "life": 5, "collidesWith": "all"}}})");
  // These four live for 5 seconds and could claim all 4 rays in each frame, so the fifth particle
  // is tested only if turns pass between emitters.
  away->Get<ParticleEmitter>()->Emit(4);
  const auto toward = game.Build(R"({"position": [-1, 0], "components": {"ParticleEmitter":
      {"playOnWake": false, "spread": 0, "speed": 12, "collidesWith": "all", "dieOnHit": true}}})");
  toward->Get<ParticleEmitter>()->Emit(1);

  game.RunFrames(5);  // Now it is inside the wall.
  // At 0.2 units a frame, five frames take it from -1 to 0, the middle of the wall. Its hit may
  // come late, but by no more than three frames.
  EXPECT_TRUE(game.WaitUntil([&] { return !atWall->hits.empty(); }, 3.0F / 60));
  EXPECT_EQ(away->Get<ParticleEmitter>()->ParticleCount(), 4);
}

TEST(Particles, UnderARayBudgetThoseThatWaitAreNotDrawnInsideAWallAndStillStrikeIt) {
  constexpr float kFace = 2;
  constexpr float kSize = 0.2F;
  std::vector<int> impactsOfEach;
  // The run without a limit gives the count that the run with 32 rays must match.
  for (const int budget : {0, 32}) {
    SCOPED_TRACE(budget);
    TestGame game;
    Classes().Add<HitRecorder>();
    Quality().particleRays = budget;
    game.Build(R"({"components": {"Camera": {"size": 5, "background": "#000000"}}})");
    const auto wall = game.Build(R"({"position": [3, 0], "components": {"BoxCollider": {"size": [2, 8]}}})");
    const auto atWall = wall->Add<HitRecorder>();
    // Two streams at many times the budget, so that each particle waits several frames for its test.
    for (const float y : {-1.0F, 1.0F}) {
      // Doubled braces are fmt's escape for literal ones; the single pairs take the height and the
      // size. Each stream emits 240 * 0.5 = 120 particles.
      game.Build(fmt::format(R"({{"position": [-3, {}], "components": {{"ParticleEmitter": {{
          "rate": 240, "duration": 0.5, "spread": 20, "speed": 12, "life": 3, "size": {},
          "sprite": "particles/glow", "colors": ["#00ff00"], "collidesWith": "all", "dieOnHit": true}}}}}})",
                             y, kSize));
    }

    int deepestPixel = 0;
    for (int frame = 0; frame < 45; ++frame) {
      game.RunFrames(1);
      const PixelBuffer picture = CaptureFrame();
      // The wall's face is at 3 - 1 = 2. Counting starts one particle size further in, at 2.2, as
      // a sprite at the face itself reaches a little over it.
      const int inside = static_cast<int>(WorldToScreen({kFace + kSize, 0}).x);
      for (int y = 0; y < picture.Height(); ++y) {
        for (int x = inside; x < picture.Width(); ++x) {
          if (picture.At(x, y).g > kLit) deepestPixel = std::max(deepestPixel, x - inside + 1);
        }
      }
    }
    EXPECT_EQ(deepestPixel, 0) << "pixels into the wall, past half a particle";
    // The 45 frames end at 0.75 seconds, but a particle born at 0.5 needs about 0.42 more to cross
    // the 5 units, and then its turn.
    game.Wait(1);
    int impacts = 0;
    for (const ParticleHit& hit : atWall->hits) impacts += static_cast<int>(hit.impacts.size());
    impactsOfEach.push_back(impacts);
  }
  EXPECT_GT(impactsOfEach[0], 200);
  EXPECT_EQ(impactsOfEach[0], impactsOfEach[1]) << "none is lost or let through";
}

TEST(Particles, SharedEffectsEitherRemoveThemselvesOrWaitOrLoop) {
  TestGame game;
  for (const std::string& name : ContentNames("templates", ".json")) {
    if (!name.starts_with("effects/")) continue;
    const auto effect = game.Spawn(name, {});
    const auto emitter = effect->Get<ParticleEmitter>();
    ASSERT_TRUE(emitter) << name;
    // Read before the wait, because an effect that removes itself takes its emitter along.
    const bool staysOn = emitter->loop || !emitter->playOnWake;
    game.Wait(3);
    EXPECT_EQ(effect != nullptr, staysOn) << name;
    if (effect) effect->Destroy();
  }
}

}  // namespace
