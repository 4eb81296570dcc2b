#pragma once

/// The car mode's preferences, all whole numbers.
namespace car::keys {

inline constexpr const char* kMoney = "Money";
inline constexpr const char* kBestDistance = "BestDistance";
/// The chosen entry of each menu page.
inline constexpr const char* kStage = "Stage";
inline constexpr const char* kVehicle = "Vehicle";
/// 1 once bought.
inline constexpr const char* kMars = "Stage_Mars";
inline constexpr const char* kCave = "Stage_Cave";
inline constexpr const char* kMotorcycle = "Vehicle_Motorcycle";

}  // namespace car::keys
