#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/graphics/pixel_buffer.h"

// As the font library names it, so that users of the type need not see the library.
typedef struct _TTF_Font TTF_Font;  // NOLINT

namespace engine {

/// The game's type: its main font, and a fallback for the characters that one lacks. Use it through `PerRun`.
class Typeface {
 public:
  /// The folders searched for the fonts.
  static std::vector<std::filesystem::path> InstalledFontFolders();

  /// Looks for the fonts in `folders`; one that is not a regular file, is too large or is no font that can be used is
  /// named in a warning and passed over. Throws `std::runtime_error`, naming those, when neither font can be used.
  explicit Typeface(const std::vector<std::filesystem::path>& folders = InstalledFontFolders());
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  /// Of one line, at size 1.
  float Width(std::string_view text);
  /// How many bytes from the start of a text, which is not empty, are set in the same font.
  size_t SameFontLength(std::string_view text) const;

  /// A text in one font, in white, with a margin of `outline` pixels all round. With an outline, only that is drawn.
  PixelBuffer Rasterise(std::string_view text, float pixelSize, int outline) const;
  /// The pixels from the baseline up to that picture's top, margin apart.
  float Ascent(std::string_view text, float pixelSize) const;

 private:
  /// Resizing a font empties its glyph cache, so measuring has a copy of its own.
  struct Font {
    TTF_Font* measuring;
    TTF_Font* drawing;
  };
  const Font& FontOfFirst(std::string_view text) const;

  std::vector<Font> fonts_;
  std::unordered_map<std::string, float> widths_;
};

/// The bytes of the first character of a UTF-8 text that is not empty.
size_t CharacterLength(std::string_view text);

}  // namespace engine
