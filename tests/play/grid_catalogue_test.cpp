#include "app/launch.h"
#include "body/grid/body_path.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "fighters/grid/ragdoll_controller.h"
#include "support/grid_room.h"

using namespace engine;

namespace {

constexpr float kVisitSeconds = 4.5F;
constexpr size_t kMostVisits = 14;
constexpr float kTidyingSeconds = 15;

std::vector<std::string> ItemNames() {
  std::vector<std::string> names;
  for (const std::string tab : {"melees", "rangeds", "explosives", "machines"}) {
    const Value items =
        Value::ParseFile(app::ContentFolder() / "data/grid/tabs" / (tab + ".json"), engine::bounds::kContent);
    for (const Value& item : items.AsList()) {
      if (!item.IsMap()) names.push_back(item.AsText());  // The included titans do nothing until they are steered.
    }
  }
  return names;
}

/// Where the visitors' waists are put, one after the other: before the item, on it, beside it and on the floor below.
std::vector<Vec2> SpotsInReach(Vec2 item, localization side) {
  const Vec2 outward[] = {kDown, kDown, kUp, kRight, kLeft};
  const Vec2 out = outward[static_cast<int>(side)];
  const Vec2 onFloor(std::clamp(item.x, -7.0F, 7.0F), GridRoom::kFloor + 0.85F);
  // A dummy is taller than it is wide, so it can get closer to a wall.
  const Vec2 near = item + out * (out.x == 0 ? 0.15F : -0.3F);
  return {item + out * 1.2F, near, near + out.Perpendicular() * 1.2F, onFloor, near - out.Perpendicular() * 2};
}

/// A dummy that stays where it is put, so that whatever happens to it is the item's doing.
class Visitor {
 public:
  Visitor(GridRoom& room, Vec2 waist) : ragdoll_(room.AddWalker({4, 0})), limbs_(ragdoll_->GetAllPath()) {
    ragdoll_->canMove = false;
    ragdoll_->object().Translate(waist - ragdoll_->object().Child("lower body")->Position());
    for (const auto& limb : limbs_) limb->Get<RigidBody>()->SetGravityScale(0);
    health_ = limbs_.front()->currentState->curentHealth();
  }
  ~Visitor() {
    if (ragdoll_) grid::RemovePlacedItem(*ragdoll_);
  }

  /// Hurt, torn, swollen or strapped to something.
  bool IsAffected() const {
    const auto isHarmed = [this](const Ref<BodyPath>& limb) {
      return !limb || limb->currentState->curentHealth() != health_ || !limb->lifeJoint ||
             limb->object().LocalScale().x > 1;
    };
    const auto holdsHead = [this](const Ref<DistanceJoint>& joint) {
      return joint->ConnectedBody() == limbs_.front()->Get<RigidBody>();
    };
    return std::ranges::any_of(limbs_, isHarmed) || std::ranges::any_of(FindAll<DistanceJoint>(), holdsHead);
  }

 private:
  Ref<RagdollController> ragdoll_;
  std::vector<Ref<BodyPath>> limbs_;
  int health_ = 0;
};

std::vector<Ref<Object>> RootsOutside(const std::vector<Ref<Object>>& known) {
  std::vector<Ref<Object>> roots;
  for (Object* root : SceneRoots()) {
    if (std::ranges::count(known, Ref(root)) == 0) roots.emplace_back(root);
  }
  return roots;
}

class GridCatalogue : public testing::TestWithParam<std::string> {
 protected:
  /// Places it, sends it visitors until it has gone, and tells whether it did anything to them.
  bool PlayThrough(const std::string& level, localization side, bool inEditPhase) {
    const std::vector<Ref<Object>> furniture = RootsOutside({});
    // Some things strike, and go, while the finger is still down: they need someone there already.
    std::optional<Visitor> visitor;
    if (side == localization::center) visitor.emplace(room_, Vec2(1.3, 0));
    if (inEditPhase) room_.Edit();
    const Ref<ItemSceneController> placed = room_.Place(level, side);
    if (placed) {
      EXPECT_EQ(placed->Side(), side);
    }
    const std::vector<Vec2> spots = SpotsInReach(placed ? placed->Position() : Vec2(), side);
    if (inEditPhase) room_.Wait(0.2F);
    room_.Play();

    bool hadEffect = false;
    const auto isOver = [&] {
      if (!hadEffect && visitor && visitor->IsAffected()) {
        hadEffect = true;
        if (placed) LeaveOneAction(*placed);
      }
      return hadEffect && !placed;
    };
    for (size_t visit = 0; visit < kMostVisits && placed; ++visit) {
      visitor.emplace(room_, spots[visit % spots.size()]);
      room_.WaitUntil(isOver, kVisitSeconds);
    }
    EXPECT_FALSE(placed) << "immortal: it still holds its cells";
    // What it threw last may still be on its way.
    room_.WaitUntil(isOver, kVisitSeconds);

    room_.Clear();
    room_.WaitUntil([&] { return RootsOutside(furniture).empty(); }, kTidyingSeconds);
    for (const auto& litter : RootsOutside(furniture)) {
      ADD_FAILURE() << "left behind: " << litter->name;
      litter->Destroy();
    }
    return hadEffect;
  }

  /// Spares the test the wait for a whole budget. The item still has to spend the rest by itself.
  static void LeaveOneAction(const ItemSceneController& placed) {
    for (const auto& actor : placed.GetAllInTree<ItemController>()) {
      actor->health = std::min(actor->health, ItemController::kEnergyPerAction);
    }
  }

  GridRoom room_;
};

TEST_P(GridCatalogue, EveryLevelWorksOnEverySideInBothPhasesAndThenGoes) {
  room_.OwnEverything();
  for (const GridLevel& level : GridRoom::Catalogue()) {
    if (level.item.Name() != GetParam()) continue;
    for (const localization side : level.Sides()) {
      for (const bool inEditPhase : {false, true}) {
        SCOPED_TRACE(testing::Message() << level.Name() << ", " << EnumNames(side)[static_cast<int>(side)]
                                        << (inEditPhase ? ", edit" : ", play"));
        EXPECT_TRUE(PlayThrough(level.Name(), side, inEditPhase)) << "a dud";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Items, GridCatalogue, testing::ValuesIn(ItemNames()),
                         [](const auto& item) { return item.param; });

}  // namespace
