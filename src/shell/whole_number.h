#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace shell {

/// How all of `text` reads as a decimal integer, if it is one at all.
struct WholeNumberText {
  std::optional<int> number;
  /// It is one, but above the largest that a number here can be.
  bool tooLarge = false;
};

inline WholeNumberText ReadWholeNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (stop != end) return {};
  if (error == std::errc::result_out_of_range) return {.tooLarge = !text.starts_with('-')};
  return {.number = error == std::errc() ? std::optional(number) : std::nullopt};
}

/// The decimal integer that makes up all of `text`, or none.
inline std::optional<int> WholeNumber(std::string_view text) { return ReadWholeNumber(text).number; }

}  // namespace shell
