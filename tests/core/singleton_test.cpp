/*
 * Checks when a singleton component is initialised, what happens to a second one, and how a
 * replacement is found after the first is destroyed. Keeper counts its initialisations, and
 * EarlyBird asks for it while the scene is still waking, which forces the first use to come early.
 */
#include "core/singleton.h"

#include <gmock/gmock.h>

#include "engine/scene/registry.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

struct Keeper : Singleton<Keeper> {
  void OnInitialize() override { ++initialisations; }
  int initialisations = 0;
};

struct EarlyBird : engine::Component {
  // Sits on the parent of the keepers and records the count at wake: 1 means that Instance had
  // initialised the keeper by the time it returned.
  void OnWake() override { seen = Keeper::Instance()->initialisations; }
  int seen = 0;
};

TEST(Singleton, InitialisesOnceAtFirstUseAndRemovesDuplicates) {
  TestGame game;
  // Classes must be registered before the scene is built, because the JSON refers to them by name.
  engine::Classes().Add<Keeper, EarlyBird>();
  const auto scene = game.Build(R"({"components": {"EarlyBird": {}}, "children": [
      {"name": "first", "components": {"Keeper": {}}}, {"name": "second", "components": {"Keeper": {}}}]})");
  EXPECT_EQ(scene->Get<EarlyBird>()->seen, 1);
  EXPECT_FALSE(scene->Child("second")->Get<Keeper>()->SetInstance());
  game.RunFrames(1);
  EXPECT_FALSE(scene->Child("second"));
  EXPECT_EQ(Keeper::Instance()->object().name, "first");
  EXPECT_EQ(Keeper::Instance()->initialisations, 1);

  scene->Destroy();
  game.RunFrames(1);
  EXPECT_FALSE(Keeper::Exists());
  EXPECT_FALSE(Keeper::Instance());
  // The list is exact and in order: one warning for the duplicate, one for asking after the scene
  // is gone.
  EXPECT_THAT(game.Warnings(),
              ElementsAre("[SingletonComponent] Instance already set for type Keeper",
                          "[SingletonComponent] Returning null instance for component of type Keeper."));
}

TEST(Singleton, AReplacementIsFoundAndInitialisedByItsOwnFlag) {
  TestGame game;
  engine::Classes().Add<Keeper, EarlyBird>();
  const char* const scene = R"({"components": {"EarlyBird": {}}, "children": [{"components": {"Keeper": {}}}]})";
  const auto first = game.Build(scene);
  const engine::Ref<Keeper> gone = Keeper::Instance();
  first->Destroy();
  game.RunFrames(1);
  ASSERT_FALSE(gone);
  EXPECT_FALSE(Keeper::Exists());

  const auto second = game.Build(scene);
  EXPECT_EQ(second->Get<EarlyBird>()->seen, 1);
  EXPECT_EQ(Keeper::Instance(), second->GetInTree<Keeper>());
  // The count belongs to the new component, so 1 shows that it was initialised itself and not
  // skipped because an earlier one had been.
  EXPECT_EQ(Keeper::Instance()->initialisations, 1);
  EXPECT_TRUE(game.Warnings().empty());
}

}  // namespace
