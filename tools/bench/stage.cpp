/*
 * Sets up a game with full progress saved and builds the crowds, fights, fires and bombs that the
 * scenarios measure. The steps check their own outcome with `Require`, so a scenario cannot go on
 * to measure a scene that failed to form. The sandbox steps spawn templates straight into the
 * scene, while the grid room is filled through its own spawner and needs that scene loaded first.
 */
#include "bench/stage.h"

#include "bench/report.h"
#include "body/limb_texture.h"
#include "creatures/titans/titan.h"
#include "engine/scene/scene.h"
#include "fighters/held_weapon.h"
#include "fighters/ragdoll.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/spawn_item_controller.h"
#include "harness/progress.h"
#include "weapons/explosives.h"

using namespace engine;

namespace bench {
namespace {

/// The grid items that are fixed to that side of the room.
std::vector<ItemHandle> ItemsFor(localization side) {
  std::vector<ItemHandle> items;
  for (int tab = 0; tab < GameManager::kTabCount; ++tab) {
    for (const ItemHandle& item : GameManager::Instance()->Catalogue(tab)) {
      // Only the first level of an item counts. An item with variants for several sides is listed
      // for each of them.
      const auto& variants = item->Levels.front().Localizations;
      if (std::ranges::find(variants, side, &Localization::position) != variants.end()) items.push_back(item);
    }
  }
  return items;
}

}  // namespace

Stage::Stage(Scene scene) : Game({.echoLog = false}) {
  RunFrames(1);
  // Saved before `Load`, so that the requested scene starts with the progress in place.
  harness::SaveFullProgress();
  Load(scene);
}

void Stage::RequireNoErrors() const {
  if (!Errors().empty()) throw std::runtime_error("the game logged: " + Errors().front());
}

Stage::Ragdolls Stage::AddRagdolls(float height) {
  Ragdolls ragdolls;
  for (const float x : {-6.0F, -3.0F, 0.0F, 3.0F, 6.0F}) {
    ragdolls.push_back(Spawn("plovik/ragdolls/dummy", {x, height})->Get<fighters::Ragdoll>());
  }
  RunFrames(2);
  return ragdolls;
}

void Stage::StartFight(const Ragdolls& ragdolls) {
  const std::string weapons[] = {"melee/sword", "firearms/pistol", "melee/axe", "firearms/rifle", "melee/hammer"};
  for (size_t i = 0; i < ragdolls.size(); ++i) {
    // Weapons appear at the fighter's head and repeat after five: the sixth fighter would get a
    // sword again.
    const auto weapon = Spawn("plovik/" + weapons[i % std::size(weapons)], ragdolls[i]->Head()->Position());
    ragdolls[i]->AutoAttackChange(true);
    Require(weapon->Get<fighters::RagdollWeapone>()->ArmFighter(*ragdolls[i]), "every fighter takes its weapon");
  }
}

void Stage::SetAlight(const Ragdolls& ragdolls) {
  for (const auto& ragdoll : ragdolls) {
    for (const auto& limb : ragdoll->GetAllInTree<body::LimbTexture>()) limb->HotBody();
  }
}

bool Stage::AreAllBurning(const Ragdolls& ragdolls) {
  return std::ranges::all_of(ragdolls, [](const Ref<fighters::Ragdoll>& ragdoll) {
    // A ragdoll that has been destroyed counts as not burning, and the check keeps the lambda from
    // reaching through a null `Ref`.
    return ragdoll &&
           std::ranges::all_of(ragdoll->GetAllInTree<body::LimbTexture>(), [](auto& limb) { return limb->isFiring; });
  });
}

Stage::Bombs Stage::LayBombs() {
  constexpr int kCount = 10;
  constexpr float kFirst = -6.75F;
  constexpr float kGap = 1.5F;
  constexpr float kLyingHeight = 0.26F;
  Bombs bombs;
  for (int i = 0; i < kCount; ++i) {
    // The row is centred on zero: the first bomb lies at -6.75, the tenth at -6.75 + 9 * 1.5 =
    // 6.75.
    const Vec2 place{kFirst + kGap * static_cast<float>(i), kLyingHeight};
    bombs.push_back(Spawn("plovik/explosives/time_bomb", place)->Get<weapons::Explosives>());
  }
  return bombs;
}

Ref<titans::Titan> Stage::FillGridRoom() {
  const auto spawner = SpawnItemController::Instance();
  const auto place = [&](const char* item, Vec2 point) {
    return spawner->CreatItemAuto(ItemHandle::Named(item), spawner->grid->WorldToCell(point));
  };
  // The button toggles, so the check below makes sure that this press led into editing and not out
  // of it.
  Press("PlayPause");
  Require(GameManager::IsEditing(), "the room stands still while it is filled");
  place("titan_riveter", {0, 0});
  for (const float x : {-5.5F, -3.5F, 3.5F, 5.5F}) place("dummy", {x, 0});
  for (const auto side : {localization::bottom, localization::top, localization::left, localization::right}) {
    const std::vector<ItemHandle> items = ItemsFor(side);
    size_t placed = 0;
    for (const Cell cell : spawner->localizationGrids.at(static_cast<size_t>(side))->Cells()) {
      // `placed` moves on only when an item was created, so one that is refused is tried again in
      // the next cell. With three items and four placed, the next is `items[1]`.
      if (!items.empty() && spawner->CreatItemAuto(items[placed % items.size()], cell)) ++placed;
      RunFrames(1);  // What did not fit goes at the end of the frame.
    }
    Require(placed > 1, "every side of the room holds items");
  }
  // Checked while still editing, after the sides are filled, so whatever they did to the count is
  // included.
  Require(spawner->currentCharacter() >= spawner->maxCharacter, "the room holds all the characters it can");
  Press("PlayPause");
  // Looked up once play has resumed; the result of `place` is not kept.
  const auto titan = FindFirst<titans::Titan>();
  Require(titan != nullptr, "there is a titan");
  return titan;
}

}  // namespace bench
