/*
 * Turns marked-up text into positioned runs of one font and colour each. `MarkedText` strips the
 * tags and notes a colour for each byte left; `BreakLines` then cuts the plain text into lines,
 * which are views into it. `LayOutText` may first shrink the type, then aligns the lines in the
 * rectangle and has `AddRuns` split them. Widths come from the typeface in type sizes and are
 * multiplied by the size at the end.
 */
#include "engine/graphics/text.h"

#include <charconv>
#include <optional>

#include "engine/graphics/pixel_buffer.h"
#include "engine/graphics/text_layout.h"
#include "engine/graphics/typeface.h"
#include "engine/per_run.h"

namespace engine {
namespace {

// In type sizes.
constexpr float kLineHeight = 1.25F;
constexpr float kBaselineFromTop = 0.98F;
/// So that a text fits the width it was measured at, whatever the rounding.
constexpr float kWidthSlack = 0.01F;

constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestShare = 0.2F;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"red", "#ec4b4b"},  {"green", "#6cc74a"},  {"blue", "#3f9df0"},  {"yellow", "#ffc53d"}, {"orange", "#ff8a3d"},
    {"grey", "#7f8ea8"}, {"purple", "#8f6ae0"}, {"white", "#ffffff"}, {"black", "#000000"}};

std::optional<Color> ParseColor(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  for (const auto& [name, code] : kColorNames) {
    // A name is swapped for its code and goes through the same parsing as a written one.
    if (text == name) text = code;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t rgba = 0;
  // The digits must be hexadecimal to the very end, or the colour is refused.
  if (std::from_chars(text.begin() + 1, text.end(), rgba, 16).ptr != text.end()) return std::nullopt;
  // Six digits mean an opaque colour: ec4b4b becomes ec4b4bff.
  if (text.size() == 7) rgba = rgba << 8 | 0xffU;
  const auto byte = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
  return Pixel{byte(24), byte(16), byte(8), byte(0)}.ToColor();
}

/// A text with its markup taken out.
class MarkedText {
 public:
  // "<color=red>Hi</color>!" leaves "Hi!", with two red entries and one in the base colour. A "<"
  // that starts no known tag stays in the text as it is.
  MarkedText(std::string_view text, Color color) : open_{color} {
    while (!text.empty()) {
      const size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
      if (tagEnd != std::string_view::npos && ApplyTag(text.substr(1, tagEnd - 1))) {
        text.remove_prefix(tagEnd + 1);
      } else {
        plain += text.front();
        colors.push_back(open_.back());
        text.remove_prefix(1);
      }
    }
  }

  std::string plain;
  /// One for each byte of `plain`.
  std::vector<Color> colors;

 private:
  // True when the tag is to be taken out; bold and italic tags go without any effect.
  bool ApplyTag(std::string_view tag) {
    constexpr std::string_view kOpening = "color=";
    if (tag == "/color") {
      // The base colour at the bottom stays, so a surplus closing tag does no harm and `back` has
      // something to return.
      if (open_.size() > 1) open_.pop_back();
      return true;
    }
    if (!tag.starts_with(kOpening)) return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
    const std::optional<Color> color = ParseColor(tag.substr(kOpening.size()));
    // Fades with the text's base colour, not with the enclosing tag: a base alpha of 0.5 halves
    // the tag's own.
    if (color) open_.push_back(color->WithAlpha(color->a * open_.front().a));
    return color.has_value();
  }

  std::vector<Color> open_;
};

float WidthOf(std::string_view line) { return PerRun<Typeface>().Width(line); }

/// How much of a paragraph goes on its first line: whole words where one fits, and at least one character.
size_t FittingLength(std::string_view paragraph, float room, bool splitWords) {
  const auto fits = [&](size_t length) { return WidthOf(paragraph.substr(0, length)) <= room + kWidthSlack; };
  if (paragraph.empty() || fits(paragraph.size())) return paragraph.size();

  size_t length = 0;
  // Moves from blank to blank while the text before it fits: "one two three" with room for "one
  // two" ends at 7. The search starts past the first character, so a leading blank does not yield
  // an empty line.
  for (size_t blank = 0; (blank = paragraph.find(' ', length + 1)) != std::string_view::npos && fits(blank);) {
    length = blank;
  }
  if (length > 0) return length;
  // The first word is left to stick out, which lets `Shrunk` see that the size is too large.
  if (!splitWords) return std::min(paragraph.find(' ', 1), paragraph.size());
  // Takes one character before it tests the width, since `BreakLines` would not advance on a
  // length of 0.
  do {
    length += CharacterLength(paragraph.substr(length));
  } while (length < paragraph.size() && fits(length + CharacterLength(paragraph.substr(length))));
  return length;
}

std::vector<std::string_view> BreakLines(std::string_view text, const TextStyle& style, float width) {
  std::vector<std::string_view> lines;
  // The end itself counts as a start, so "a\n" gives two lines, the second empty; an empty text
  // gives none.
  for (size_t begin = 0; begin <= text.size() && !text.empty();) {
    std::string_view paragraph = text.substr(begin, text.find('\n', begin) - begin);
    begin += paragraph.size() + 1;
    do {
      const size_t length =
          style.wrap && width > 0 ? FittingLength(paragraph, width / style.size, !style.shrinkToFit) : paragraph.size();
      lines.push_back(paragraph.substr(0, length));
      paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
    } while (!paragraph.empty());
  }
  return lines;
}

Vec2 SizeOf(const std::vector<std::string_view>& lines, const TextStyle& style) {
  if (lines.empty()) return {};
  float widest = 0;
  for (const std::string_view line : lines) widest = std::max(widest, WidthOf(line));
  // The first line has its full height and the spacing applies to the others: three lines at a
  // spacing of 1 are 3.75 type sizes high.
  return Vec2(widest, kLineHeight * (1 + style.lineSpacing * static_cast<float>(lines.size() - 1))) * style.size;
}

TextStyle Shrunk(std::string_view text, TextStyle style, Vec2 room) {
  // Lines are broken afresh for each size tried. When none fits, the loop ends after 32 steps at
  // about 0.19 of the size, and that is returned though the text still overflows.
  for (const float smallest = style.size * kSmallestShare; style.size > smallest; style.size *= kShrinkStep) {
    const Vec2 size = SizeOf(BreakLines(text, style, room.x), style);
    // The blank above the first line and below the last may stick out.
    if (size.x <= room.x + kWidthSlack * style.size && size.y - (kLineHeight - 1) * style.size <= room.y) break;
  }
  return style;
}

/// How much of the spare room goes before the text: none, half or all.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

void AddRuns(const MarkedText& text, std::string_view line, Vec2 origin, TextLayout& layout) {
  // `line` must be a view into `text.plain`, as its address gives the place of its colours.
  const Color* colors = text.colors.data() + (line.data() - text.plain.data());
  for (size_t begin = 0, end = 0; begin < line.size(); begin = end) {
    const size_t fontEnd = begin + PerRun<Typeface>().SameFontLength(line.substr(begin));
    while (end < fontEnd && colors[end] == colors[begin]) ++end;
    const Vec2 offset(WidthOf(line.substr(0, begin)) * layout.size, 0);
    layout.runs.push_back({std::string(line.substr(begin, end - begin)), origin + offset, colors[begin]});
  }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const Rect& rect, const TextStyle& style) {
  const MarkedText marked(text, style.color);
  const TextStyle fitted = style.shrinkToFit ? Shrunk(marked.plain, style, rect.Size()) : style;
  const std::vector<std::string_view> lines = BreakLines(marked.plain, fitted, rect.Size().x);

  TextLayout layout{.size = fitted.size};
  const Vec2 size = SizeOf(lines, fitted);
  // y runs upwards. A text 40 high centred in a rectangle of 100 starts 30 below its top; one that
  // is too high has negative spare room and sticks out at both ends.
  const float top = rect.max.y - (rect.Size().y - size.y) * ShareBefore(style.verticalAlign);
  float baseline = top - kBaselineFromTop * fitted.size;
  float left = rect.max.x;
  for (const std::string_view line : lines) {
    const float lineLeft = rect.min.x + (rect.Size().x - WidthOf(line) * fitted.size) * ShareBefore(style.align);
    AddRuns(marked, line, {lineLeft, baseline}, layout);
    left = std::min(left, lineLeft);
    baseline -= kLineHeight * style.lineSpacing * fitted.size;
  }
  // Half of a line's extra height, 0.125 type sizes, is trimmed from the top and the bottom of the
  // bounds.
  const float blank = (kLineHeight - 1) * fitted.size / 2;
  if (!lines.empty()) layout.bounds = {{left, top - size.y + blank}, {left + size.x, top - blank}};
  return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
  // Kept in a variable because the lines point into it while they are measured.
  const std::string plain = PlainText(text);
  return SizeOf(BreakLines(plain, style, width), style);
}

std::string PlainText(std::string_view text) { return MarkedText(text, {}).plain; }

}  // namespace engine
