#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace shell {

/// The decimal integer that makes up all of `text`, or none.
inline std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace shell
