#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math.h"

namespace engine {

/// A colour as four bytes, alpha not multiplied in; transparent by default.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  /// Clamps and rounds each channel.
  static constexpr Pixel From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
  constexpr Color ToColor() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }
  constexpr bool IsVisible() const { return a != 0; }
  constexpr bool operator==(const Pixel&) const = default;

 private:
  static constexpr uint8_t Byte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5F); }
};

/// A picture in memory, bottom row first: pixel (x, y) has the index x + y * width.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height, Pixel fill = {})
      : width_(std::max(width, 0)),
        height_(std::max(height, 0)),
        pixels_(static_cast<size_t>(width_) * height_, fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

  /// Transparent outside the picture.
  Pixel At(int x, int y) const { return Contains(x, y) ? pixels_[x + y * width_] : Pixel{}; }
  /// Does nothing outside the picture.
  void Set(int x, int y, Pixel pixel) {
    if (Contains(x, y)) pixels_[x + y * width_] = pixel;
  }
  std::span<const Pixel> All() const { return pixels_; }
  std::span<Pixel> All() { return pixels_; }

  bool operator==(const PixelBuffer&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace engine
