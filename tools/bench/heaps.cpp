/*
 * Measures how much a simulated frame costs beyond the physics solver, with armed fighters on a
 * heap of items that are all awake. `Heap` stacks the items, lets them settle, puts the fighters
 * on top and then times 180 frames. The verdict rests on the ratio of the whole simulation to the
 * solver's share, which depends less on the speed of the machine than milliseconds do.
 */
#include <fmt/core.h>

#include "bench/scenarios.h"
#include "bench/stage.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/random.h"
#include "fighters/ragdoll.h"

using namespace engine;

namespace bench {
namespace {

constexpr int kMeasuredFrames = 180;
constexpr float kSettlingSeconds = 2;
constexpr float kHighestHeap = 11;
constexpr double kMostRatio = 2;
/// At their full size, 2,000 items would not fit into the room.
constexpr Vec2 kItemScale{0.7F, 0.7F};
constexpr const char* kItems[] = {"props/brick", "melee/razor", "firearms/pistol", "props/hatchet"};

using Bodies = std::vector<Ref<RigidBody>>;

// The body's position is included even where no collider covers it, and a body without colliders
// gives an empty rectangle there.
Rect BoundsOf(const RigidBody& body) {
  Rect bounds{body.Position(), body.Position()};
  for (const auto& collider : body.Colliders()) {
    bounds = bounds.Including(collider->Bounds().min).Including(collider->Bounds().max);
  }
  return bounds;
}

/// Stacks the items in close rows, from wall to wall, each row of one kind.
Bodies Stack(Stage& stage, int count) {
  constexpr float kWall = 17.9F;
  constexpr float kGap = 0.02F;
  Bodies items;
  Vec2 corner{-kWall, kGap};
  for (size_t row = 0; std::ssize(items) < count;) {
    const auto item = stage.Spawn(std::string("plovik/") + kItems[row % std::size(kItems)], {})->Get<RigidBody>();
    item->object().SetLocalScale(kItemScale);
    const Rect bounds = BoundsOf(*item);
    // An item's origin need not be its corner, so it is moved by the distance from its lower left
    // corner to the wanted place. Its bounds must be taken after scaling.
    item->object().Translate(corner - bounds.min);
    items.push_back(item);
    corner.x += bounds.Size().x + kGap;
    // Closes the row when another item of this width would pass the wall. One width and height
    // serve for the whole row because a row holds a single kind.
    if (corner.x + bounds.Size().x > kWall) {
      corner = {-kWall, corner.y + bounds.Size().y + kGap};
      ++row;
    }
  }
  return items;
}

/// For an item that has broken.
Ref<RigidBody> DropReplacement(Stage& stage) {
  constexpr Vec2 kUnderCeiling{17, 13.5F};
  // Falls from a random place between -17 and 17, above the greatest height allowed for the heap.
  return stage.Spawn("plovik/props/brick", kUnderCeiling * Vec2(RandomFloat(-1, 1), 1))->Get<RigidBody>();
}

float TopOf(const Bodies& items) {
  float top = 0;
  // A broken item leaves an empty Ref, which is skipped; with no items left the top is 0.
  for (const auto& item : items) top = item ? std::max(top, BoundsOf(*item).max.y) : top;
  return top;
}

}  // namespace

Row Heap(int itemCount) {
  Stage stage(kPlovik);
  Bodies items = Stack(stage, itemCount);
  Require(TopOf(items) < kHighestHeap, "the heap leaves the fighters room");
  stage.Wait(kSettlingSeconds);
  // A few items may break while settling: of 2,000, fewer than 200.
  Require(std::ranges::count(items, nullptr, &Ref<RigidBody>::get) < itemCount / 10, "the heap bears its own weight");
  const Stage::Ragdolls fighters = stage.AddRagdolls(TopOf(items));
  stage.StartFight(fighters);

  double simulation = 0;
  const double solverBefore = SolverSeconds();
  for (int frame = 0; frame < kMeasuredFrames; ++frame) {
    for (Ref<RigidBody>& item : items) {
      if (!item) item = DropReplacement(stage);
      // Bodies at rest would fall asleep and cost the solver next to nothing, so each is woken
      // before every frame. Broken items must be replaced first, as an empty Ref cannot be woken.
      item->WakeUp();
    }
    simulation += Milliseconds([&] { stage.RunFrames(1); });
    Require(AwakeBodyCount() >= itemCount, "the whole heap is awake");
  }
  // The solver's clock runs on from earlier steps, so only the difference belongs to the measured
  // frames; it is turned into milliseconds to match `simulation`.
  const double solver = 1000 * (SolverSeconds() - solverBefore);
  const auto armed = std::ranges::count_if(fighters, [](auto& each) { return each && each->currentWeapone; });
  Require(armed > 0, "the fight lasts to the end");
  stage.RequireNoErrors();

  return {fmt::format("Plovik, five armed fighters on a heap of {} awake items", itemCount),
          fmt::format("{:.2f} ms a frame, {:.2f} x", simulation / kMeasuredFrames, simulation / solver),
          fmt::format("{:.2f} ms of it in `b2World::Step`", solver / kMeasuredFrames),
          fmt::format("at most {} x", kMostRatio), simulation <= kMostRatio * solver};
}

}  // namespace bench
