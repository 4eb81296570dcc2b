#pragma once

/// The layers that objects stand on. content/data/physics.json says which of them collide.
namespace layers {

inline constexpr int kDefault = 0;
/// Collides with nothing and is in no tool's mask.
inline constexpr int kScenery = 2;
inline constexpr int kWater = 4;
inline constexpr int kInterface = 5;
/// Plovik and Kelmar limbs.
inline constexpr int kLimb = 6;
inline constexpr int kGridLimb = 7;
/// Weapons, props and machines: what the finger can grab.
inline constexpr int kItem = 8;
/// Surfaces that stop lasers, arrows and grid explosives.
inline constexpr int kHardSurface = 9;
inline constexpr int kProjectile = 10;
/// Floor, walls and ceiling of the Plovik and Kelmar rooms.
inline constexpr int kGround = 11;
/// Casings and rubble, which only the room stops.
inline constexpr int kDebris = 12;
/// Ground that arms grid creatures.
inline constexpr int kGridGround = 13;
inline constexpr int kCreature = 14;
inline constexpr int kTitan = 15;
/// The boxes by which grid items claim their cells.
inline constexpr int kPlacement = 16;
/// Passes through items, or every bomb fixed to the floor would stop a titan.
inline constexpr int kGridTitan = 17;
/// The fists, antlers and jaws of creatures, which meet only limbs.
inline constexpr int kCreatureStrike = 18;
/// Creatures and walking bombs: they pass through items, like the grid titan, and through their own kind.
inline constexpr int kGridCreature = 19;
/// The moving parts of grid traps, which meet limbs alone and so can slide into the floor.
inline constexpr int kTrapPart = 20;

}  // namespace layers
