#pragma once

#include <string_view>
#include <vector>

/// The natural powers, the same in every sandbox. `Wild` is the wind.
enum class Natural { None, Fire, Ice, Lighting, Gravity, Water, Wild, Laser };
inline std::vector<std::string_view> EnumNames(Natural) {
  return {"None", "Fire", "Ice", "Lighting", "Gravity", "Water", "Wild", "Laser"};
}
