/*
 * Holds the life cycle that placed actors share. Setup copies a variant's numbers, placement and
 * game events switch `isRunning`, and each frame in play runs either the control step or the
 * retreat into the bay. `Active` lowers the energy; at 0 or less it raises `OnRunOutOfEnergy`, and
 * the next such frame retires the actor.
 */
#include "gridsandbox/item_controller.h"

#include "body/grid/body_path.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/item_heath_visible.h"
#include "gridsandbox/limb_search.h"
#include "gridsandbox/slide_inside_base.h"

using namespace engine;

void ItemController::Describe(Class<ItemController>& c) {
  c.Field("level", &ItemController::level)
      .Field("isRunning", &ItemController::isRunning)
      .Field("healVisible", &ItemController::healVisible)
      .Field("min_damage", &ItemController::min_damage)
      .Field("max_damage", &ItemController::max_damage)
      .Field("health", &ItemController::health)
      .Field("OnRunOutOfEnergy", &ItemController::OnRunOutOfEnergy)
      .Field("PosTaget", &ItemController::PosTaget)
      .Operation("PlacementCompleted", &ItemController::PlacementCompleted)
      .Operation("Active", &ItemController::Active)
      .Operation("OnItemDeath", &ItemController::OnItemDeath);
}

void ItemController::Setup(const Localization& variant, int levelIndex, Vec2 point) {
  level = levelIndex;
  health = variant.health;
  min_damage = variant.min_damage;
  max_damage = variant.max_damage;
  PosTaget = point;
}

// The range is dropped here, so kinds that need it override this form. The qualified call keeps an
// override of the shorter form from running a second time.
void ItemController::Setup(const Localization& variant, float /*range*/, int levelIndex, Vec2 point) {
  ItemController::Setup(variant, levelIndex, point);
}

void ItemController::Initialization() {
  if (const auto game = GameManager::Instance()) {
    game->OnGameStarted.Add(this, &ItemController::HandleOnGameStarted);
    game->OnGameStoped.Add(this, &ItemController::HandleOnGameStopped);
  }
  if (healVisible) healVisible->Setup(health);
  OnRunOutOfEnergy.Add(this, [this] {
    // `Active` raises the event again if it is called on a spent actor. `std::exchange` returns
    // the old flag, so only the first call gets through.
    if (!std::exchange(hasRunOut_, true)) OnItemDeath();
  });
}

void ItemController::PlacementCompleted() {
  // An item placed while editing waits for the game to start.
  if (!GameManager::IsEditing()) isRunning = true;
}

void ItemController::HandleOnGameStarted() { isRunning = true; }

void ItemController::HandleOnGameStopped() { isRunning = false; }

void ItemController::OnFrame() {
  if (!isRunning || GameManager::IsEditing()) return;
  if (health > 0) {
    UpdateControlelr();
    return;
  }
  // Clearing this makes the early return above catch later frames, so `Hide` is not called over
  // and over.
  isRunning = false;
  if (const auto bay = GetInParents<SlideInsideBase>()) bay->Hide();
}

void ItemController::Active() {
  // A budget of 25 goes to 15, 5 and -5, so it pays for three actions. An override that calls this
  // first still carries out the last one.
  health -= kEnergyPerAction;
  if (healVisible) healVisible->SetValue(health);
  if (health <= 0) OnRunOutOfEnergy.Invoke();
}

int ItemController::GetRandomDamageInRange() const { return RandomInt(min_damage, max_damage); }

Ref<BodyPath> ItemController::GetTarget(float attackRange) const {
  const std::vector<Ref<BodyPath>> limbs = grid::LimbsInCircle(Position(), attackRange);
  return limbs.empty() ? nullptr : RandomEntry(limbs);
}
