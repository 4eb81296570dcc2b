/*
 * Places a counting actor on a mount or in a bay and follows it through edit mode, play and
 * running out of energy. The fixture registers the actor's class, and Place then builds it from
 * JSON and reports the placement as complete. Tests switch the room between Edit and Play and read
 * the counters to see when the base class calls its hooks.
 */
#include "gridsandbox/item_controller.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "gridsandbox/slide_inside_base.h"
#include "support/grid_room.h"

using namespace engine;

// Replaces three hooks of the base class with counters. JSON can name this class only after the
// fixture has registered it.
struct CountingActor : ItemController {
  void UpdateControlelr() override { ++steps; }
  void OnItemDeath() override { ++deaths; }
  void OnSlidOut() override { isOut = true; }

  int steps = 0;
  int deaths = 0;
  bool isOut = false;
};

namespace {

class GridActor : public testing::Test {
 protected:
  GridActor() { Classes().Add<CountingActor>(); }

  /// In a wrapper, as the spawner leaves it.
  void Place(const std::string& base, const std::string& fields = "") {
    wrapper = room.Build(R"({"extends": "grid/placed_item", "children": [{"extends": ")" + base + R"(", "children": [
      {"name": "actor", "components": {"SpriteRenderer": {"sprite": "props/cone"},
                                       "CountingActor": {"health": 20, "healVisible": "EnergyBar")" +
                         fields + "}}}]}]}");
    actor = wrapper->GetInTree<CountingActor>();
    // The actor is built directly here, so the end of its placement has to be announced by hand.
    actor->PlacementCompleted();
    room.RunFrames(2);
  }

  GridRoom room;
  Ref<Object> wrapper;
  Ref<CountingActor> actor;
};

TEST_F(GridActor, ActsOnlyInPlayWhileEnergyIsLeft) {
  room.Edit();
  Place("grid/mounted");
  EXPECT_EQ(actor->steps, 0);
  room.Play();
  room.RunFrames(1);
  EXPECT_GT(actor->steps, 0);

  actor->Active();
  EXPECT_EQ(actor->deaths, 0);
  // An actor with 20 health outlasts the first call and is spent by the second. The third finds it
  // dead already and must not count another death.
  actor->Active();
  actor->Active();
  EXPECT_EQ(actor->deaths, 1);
  EXPECT_FALSE(actor->object().Child("EnergyBar")->IsActive());
  const int steps = actor->steps;
  room.Wait(1);
  EXPECT_EQ(actor->steps, steps);
  EXPECT_FALSE(actor->isRunning);
}

TEST_F(GridActor, ABaySlidesItOutOnceAndTakesTheItemAwayWhenItIsSpent) {
  room.Edit();
  Place("grid/bay");
  const Vec2 outside = actor->Position();
  room.Play();
  room.Wait(0.5F);
  EXPECT_LT(actor->Position().y, outside.y - 1.5F);
  room.Wait(2.8F);
  // The slide is timed from Play: not yet out at 3.3 seconds, out at 3.6.
  EXPECT_FALSE(actor->isOut);
  room.Wait(0.3F);
  EXPECT_TRUE(actor->isOut);
  room.Edit();
  room.Play();
  // Checked without a frame in between: a second Play must not pull the actor back in to slide out
  // again.
  EXPECT_EQ(actor->Position(), outside);

  actor->Active();
  actor->Active();
  room.Wait(3.9F);
  EXPECT_LT(actor->Position().y, outside.y - 1.5F);
  room.Wait(0.3F);
  EXPECT_FALSE(wrapper);
}

TEST_F(GridActor, ABaySwitchedOffInMidSlideStartsOver) {
  Place("grid/bay");
  const auto bay = wrapper->GetInTree<SlideInsideBase>();
  bay->Show();
  room.Wait(1.5F);
  room.Edit();
  bay->object().SetActive(false);
  bay->object().SetActive(true);
  room.Play();
  // Four seconds are enough for a whole new slide, which took under 3.6 above, so the one that was
  // cut short must not block it.
  EXPECT_TRUE(room.WaitUntil([&] { return actor->isOut; }, 4));
}

TEST_F(GridActor, WithoutABayItFadesAway) {
  // The text is appended after the actor's last field, hence the comma in front.
  Place("grid/mounted", R"(, "OnRunOutOfEnergy": [{"call": "FadeOut"}])");
  const auto picture = actor->Get<SpriteRenderer>();
  actor->Active();
  actor->Active();
  room.Wait(3);
  // The actor goes before its picture does: after 3 seconds the sprite is still there, partly
  // faded, and by 4.1 the whole wrapper is gone.
  EXPECT_FALSE(actor);
  EXPECT_LT(picture->color.a, 0.6F);
  room.Wait(1.1F);
  EXPECT_FALSE(wrapper);
}

}  // namespace
