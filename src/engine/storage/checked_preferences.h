#pragma once

#include <optional>
#include <string_view>

/// Saved values that must lie in a range or be one of a few. What is out of place reads as absent, so that the player
/// meets what a first run offers rather than what a damaged value would make of it.
namespace engine::prefs {

/// Warns, once a run for each key, that the value saved under `key` is not `wanted` and is read as absent. The message
/// names the key and never quotes the value.
void ReportUnusable(std::string_view key, std::string_view wanted);

/// The whole number saved under `key` when it lies from `lowest` to `highest`. None when it is absent, and none with a
/// warning, saying that it is not `wanted`, when it is of another kind or out of range.
std::optional<int> GetIntWithin(std::string_view key, int lowest, int highest, std::string_view wanted);

}  // namespace engine::prefs
