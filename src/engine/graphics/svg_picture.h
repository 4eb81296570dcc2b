#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/pixel_buffer.h"

namespace engine {

/// An SVG file: the attributes of its root element, and its picture at any size. Faults are thrown as `DataError`.
class SvgPicture {
 public:
  explicit SvgPicture(const std::filesystem::path& file);

  /// The `count` numbers of a root attribute, or none when it is absent.
  std::vector<float> Numbers(std::string_view attribute, size_t count) const;
  /// The view box, fitted to `size` rounded to whole pixels.
  PixelBuffer Rasterise(Vec2 size) const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  std::string file_;
  std::string text_;
  /// Where the root element's attributes begin and end in `text_`.
  size_t rootBegin_ = 0;
  size_t rootEnd_ = 0;
};

}  // namespace engine
