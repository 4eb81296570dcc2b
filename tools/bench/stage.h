#pragma once

#include "harness/game.h"

namespace fighters {
class Ragdoll;
}
namespace titans {
class Titan;
}
namespace weapons {
class Explosives;
}

namespace bench {

enum Scene { kStart, kGridRoom, kKelmar, kPlovik, kPlovikMenu = 5, kKelmarMenu, kCarMenu, kCarCourse };
inline constexpr Scene kEveryScene[] = {kGridRoom,   kKelmar,  kPlovik,    kPlovikMenu,
                                        kKelmarMenu, kCarMenu, kCarCourse, kStart};

/// The game of a long-time player, with the set pieces that several scenarios share.
class Stage : public harness::Game {
 public:
  using Ragdolls = std::vector<engine::Ref<fighters::Ragdoll>>;
  using Bombs = std::vector<engine::Ref<weapons::Explosives>>;

  explicit Stage(Scene scene);

  /// Throws when the game has logged an error.
  void RequireNoErrors() const;

  // --- In the Plovik sandbox ---

  /// Five in a row, with their feet at that height.
  Ragdolls AddRagdolls(float height = 0);
  /// Gives each a weapon, and sets them on each other.
  void StartFight(const Ragdolls& ragdolls);
  static void SetAlight(const Ragdolls& ragdolls);
  static bool AreAllBurning(const Ragdolls& ragdolls);
  /// Ten along the floor, each within reach of the next.
  Bombs LayBombs();

  // --- In the grid room ---

  /// Places a titan and as many characters as are allowed, and fills the floor, ceiling and walls with items.
  engine::Ref<titans::Titan> FillGridRoom();
};

}  // namespace bench
