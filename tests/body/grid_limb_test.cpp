/*
 * Puts single limbs of a grid ragdoll through bleeding, hits, cuts, swelling, fire, acid and
 * removal by a path manager. The fixture spawns a new dummy for each test and lets two frames pass
 * before the body is touched. Tests then act on a limb directly or through its currentState, let
 * game time run, and read its health, its pixels, or whether the Ref to it still holds.
 */
#include "body/grid/body_path.h"
#include "body/grid/body_path_manager.h"
#include "core/water.h"
#include "engine/graphics/particle_emitter.h"
#include "fighters/balance_motor.h"
#include "fighters/grid/ragdoll_controller.h"
#include "support/limbs.h"

namespace {

class GridLimb : public testing::Test {
 protected:
  GridLimb() { game.RunFrames(2); }
  engine::Ref<BodyPath> Limb(const char* name) const { return LimbOf<BodyPath>(ragdoll, name); }

  // Members initialise in declaration order: the ragdoll is spawned by the game and the shin is
  // looked up in the ragdoll, so this order must stay.
  TestGame game{kGridRoom};
  engine::Ref<engine::Object> ragdoll = game.Spawn("grid/characters/dummy", {0, -4.2});
  engine::Ref<BodyPath> shin = Limb("leftLeg");
};

TEST_F(GridLimb, BleedsThirteenTicksIntoTheHurtStateAndAVitalOneKillsThere) {
  const auto head = Limb("head");
  head->SpawnBlood(head->Position(), {});
  EXPECT_FALSE(head->hurt) << "a splash needs a direction";
  head->SpawnBlood(head->Position(), engine::kUp);
  // The deciding tick falls between 12.5 and 13.5 seconds, so the health is read once on either
  // side of it.
  game.Wait(12.5F);
  EXPECT_EQ(HealthOf(head), 400);
  EXPECT_TRUE(head->m_controller->isalive);
  game.Wait(1);
  EXPECT_EQ(HealthOf(head), head->healState_1);
  EXPECT_TRUE(IsJointed(head));
  EXPECT_FALSE(head->m_controller->isalive);
}

TEST_F(GridLimb, TakesEachKindOfHitButOnlyOneMarkASecond) {
  const engine::PixelBuffer bare = PixelsOf(shin);
  shin->currentState->AttackToBody(100, 0);
  EXPECT_FALSE(shin->hurt);
  shin->currentState->AttackToBody(shin->Position(), engine::kUp, 200, 0);
  shin->currentState->HitArrow(shin->Position() + engine::kUp * 0.1F, engine::kUp, 300, 0);
  shin->currentState->HitWall(TestContact(shin->object(), shin->object(), 250), 160);
  EXPECT_EQ(HealthOf(shin), 9000);
  game.RunFrames(1);
  // Three hits came with a place on the limb and no frame between them, yet just one mark of 16
  // pixels shows.
  EXPECT_EQ(DifferingPixels(PixelsOf(shin), bare), 16);
}

TEST_F(GridLimb, ACutCostsTheNeighbourNothingAndTheLimbsBelowItGoInTurn) {
  const auto thigh = Limb("ThighLeft");
  thigh->currentState->AttackToBody(99999, 0);
  // currentState is read again here, so the second blow goes to whatever state the first one left
  // the limb in.
  thigh->currentState->AttackToBody(99999, 0);
  EXPECT_TRUE(IsIn<BodyPathCutedState>(thigh));
  EXPECT_EQ(HealthOf(Limb("lower body")), 10000);
  // The thigh is gone by 2.2 seconds and the shin, which hung from it, by 4.2.
  game.Wait(2.2F);
  EXPECT_FALSE(thigh);
  EXPECT_TRUE(shin);
  game.Wait(2);
  EXPECT_FALSE(shin);
}

TEST_F(GridLimb, SwellsOnceAndBursts) {
  shin->TransformingUp();
  game.Wait(2);
  // The repeated call must not restart the growth: counted from the first one, the scale is 3 at
  // 2.5 seconds and the limb is gone by 5.1.
  shin->TransformingUp();
  game.Wait(0.5F);
  EXPECT_NEAR(shin->object().LocalScale().x, 3, 0.05);
  game.Wait(2.6F);
  EXPECT_FALSE(shin);
}

TEST_F(GridLimb, ShowsFireOnlyOnceAndAcidDiscoloursIt) {
  shin->AffectHot();
  EXPECT_TRUE(shin->GetInTree<engine::ParticleEmitter>());
  const auto pond = game.Build(R"({"components": {"BoxCollider": {"size": [50, 50], "trigger": true}}})");
  core::SetWater(pond->Get<engine::Collider>());
  game.RunFrames(2);
  // The water goes before the second attempt, so the missing emitter can't be put down to the limb
  // being wet.
  core::SetWater(nullptr);
  shin->AffectHot();
  EXPECT_FALSE(shin->GetInTree<engine::ParticleEmitter>());

  const engine::PixelBuffer bare = PixelsOf(shin);
  const auto visible = static_cast<double>(std::ranges::count_if(bare.All(), &engine::Pixel::IsVisible));
  shin->AcidAttack({});
  shin->AcidAttack({});
  game.RunFrames(1);
  EXPECT_NEAR(DifferingPixels(PixelsOf(shin), bare) / visible, 0.15, 0.06);
  EXPECT_FALSE(shin->Get<fighters::BalanceMotor>());
}

TEST_F(GridLimb, TheManagerDestroysTheOldestBeyondItsCap) {
  const auto manager = game.Build(R"({"components": {"BodyPathManager": {"maxPath": 1}}})")->Get<BodyPathManager>();
  manager->AddPath(shin);
  manager->AddPath(Limb("leftHand"));
  // Checked without running a frame, while the Ref to the doomed limb can still be used.
  EXPECT_TRUE(shin->IsDoomed());
  EXPECT_FALSE(Limb("leftHand")->IsDoomed());
}

}  // namespace
