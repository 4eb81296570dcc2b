#include "support/writing.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <set>

#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/tree.h"

using namespace engine;

namespace {

constexpr float kSlack = 0.5F;
/// The share of a text's letters that may lie on a patch of the picture behind it that is too close in colour.
constexpr float kFaintestShare = 0.1F;
/// Less difference than this, summed over the channels, between letters drawn white and black is rounding.
constexpr float kNoStroke = 0.05F;
/// A text that a scroll view's edge cuts down to less than this share of its height in width shows less than a letter:
/// nothing there is read, and its few pixels say more of the edge than of the text.
constexpr float kLeastLetter = 0.5F;

float Luminance(Color color) {
  const auto linear = [](float channel) {
    return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F);
  };
  return 0.2126F * linear(color.r) + 0.7152F * linear(color.g) + 0.0722F * linear(color.b);
}

/// What the translucent things drawn over a text, too faint to cover it, make of a colour on the way to the screen:
/// `scale` times it plus `offset`, channel by channel. Nothing over it leaves colours as they are.
struct Veil {
  Color scale{1, 1, 1, 1};
  Color offset{0, 0, 0, 1};

  /// What the screen shows of ink over what the screen shows behind it.
  Color Over(Color ink, Color behind) const {
    const auto seen = [&](float channel, float times, float plus, float below) {
      return ink.a * (plus + channel * times) + (1 - ink.a) * below;
    };
    return {seen(ink.r, scale.r, offset.r, behind.r), seen(ink.g, scale.g, offset.g, behind.g),
            seen(ink.b, scale.b, offset.b, behind.b), 1};
  }
};

/// Where the letters are drawn in white and then in black, the pixel that differs most lies in a stroke of a letter;
/// there the two show what is drawn over the text, given the opacity of the text's groups. None when no stroke shows,
/// as when a scroll view clips all but a letter's blank margin.
std::optional<Veil> VeilOver(const Rect& writing, float opacity, const PixelBuffer& behind, const PixelBuffer& white,
                             const PixelBuffer& black) {
  std::optional<Veil> veil;
  float widest = kNoStroke;
  for (int y = static_cast<int>(writing.min.y); y < static_cast<int>(std::ceil(writing.max.y)); ++y) {
    for (int x = static_cast<int>(writing.min.x); x < static_cast<int>(std::ceil(writing.max.x)); ++x) {
      const Color light = white.At(x, y).ToColor();
      const Color dark = black.At(x, y).ToColor();
      const float width = light.r - dark.r + light.g - dark.g + light.b - dark.b;
      if (width <= widest) continue;
      widest = width;
      const Color below = behind.At(x, y).ToColor();
      const auto scale = [&](float high, float low) { return (high - low) / opacity; };
      const auto offset = [&](float low, float back) { return (low - (1 - opacity) * back) / opacity; };
      veil = Veil{{scale(light.r, dark.r), scale(light.g, dark.g), scale(light.b, dark.b), 1},
                  {offset(dark.r, below.r), offset(dark.g, below.g), offset(dark.b, below.b), 1}};
    }
  }
  return veil;
}

/// The frame with each of the texts drawn in plain writing of one colour, or not at all, and then put back.
PixelBuffer CaptureWith(const std::vector<Ref<ui::Text>>& texts, std::optional<Color> ink) {
  struct Kept {
    std::string text;
    Color color;
    float outline;
  };
  std::vector<Kept> kept;
  for (const Ref<ui::Text>& text : texts) {
    kept.push_back({text->text, text->color, text->outline});
    if (ink) {
      text->text = text->PlainText();
      text->outline = 0;
    }
    text->color = ink.value_or(text->color.WithAlpha(0));
  }
  PixelBuffer frame = CaptureFrame();
  for (size_t i = 0; i < texts.size(); ++i) {
    texts[i]->text = kept[i].text;
    texts[i]->color = kept[i].color;
    texts[i]->outline = kept[i].outline;
  }
  return frame;
}

/// The pixels within `area` in which two pictures of the same size differ.
int DifferingPixels(const PixelBuffer& a, const PixelBuffer& b, const Rect& area) {
  int differing = 0;
  for (int y = static_cast<int>(std::max(area.min.y, 0.0F)); y < std::min(area.max.y, a.Size().y); ++y) {
    for (int x = static_cast<int>(std::max(area.min.x, 0.0F)); x < std::min(area.max.x, a.Size().x); ++x) {
      if (a.At(x, y) != b.At(x, y)) ++differing;
    }
  }
  return differing;
}

}  // namespace

bool IsCovered(const ui::Text& text) {
  return std::ranges::any_of(ui::VisibleWriting(),
                             [&](const ui::Writing& shown) { return shown.source.get() == &text && shown.covered; });
}

std::vector<std::string> ExpectKeyCapsClear(const std::string& screen) {
  std::vector<std::pair<Ref<ui::Button>, Rect>> capped;
  std::vector<std::string> names;
  std::vector<Ref<ui::Text>> labels;
  for (const Ref<ui::Button>& button : FindAll<ui::Button>()) {
    const Object& object = button->object();
    const std::optional<Rect> cap = button->KeyCapRect(ui::PlacementOf(object).size);
    if (!button->IsEnabled() || !cap) continue;
    capped.emplace_back(button, OnScreen(object, *cap));
    names.push_back(object.name);
    std::ranges::move(object.GetAllInTree<ui::Text>(), std::back_inserter(labels));
  }
  if (labels.empty()) return names;

  // Without the caps, so that the letters they would hide count too.
  for (const auto& [button, cap] : capped) button->showKey = false;
  const PixelBuffer labelled = CaptureFrame();
  std::vector<Color> colors;
  for (const Ref<ui::Text>& label : labels) colors.push_back(std::exchange(label->color, label->color.WithAlpha(0)));
  const PixelBuffer unlabelled = CaptureFrame();
  for (size_t i = 0; i < labels.size(); ++i) labels[i]->color = colors[i];

  for (const auto& [button, cap] : capped) {
    button->showKey = true;
    EXPECT_EQ(DifferingPixels(labelled, unlabelled, cap), 0)
        << screen << ": the key cap of " << button->object().name << " at " << Show(cap) << " lies over letters";
  }
  return names;
}

Rect OnScreen(const Object& object, const Rect& local) {
  const Pose pose = ui::PlacementOf(object).pose;
  return Rect::Spanning(pose.ToOuter(local.min), pose.ToOuter(local.max))
      .Including(pose.ToOuter({local.min.x, local.max.y}))
      .Including(pose.ToOuter({local.max.x, local.min.y}));
}

Rect WritingOnScreen(const ui::Text& text) {
  return OnScreen(text.object(), text.WritingRect(ui::PlacementOf(text.object()).size));
}

Rect Inset(const Object& object, float border) {
  return OnScreen(object, Rect::Around({}, ui::PlacementOf(object).size - Vec2(2 * border, 2 * border)));
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

std::string Show(const Rect& rect) {
  return fmt::format("({:.1f}, {:.1f})-({:.1f}, {:.1f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

float Contrast(Color a, Color b) {
  const auto [darker, lighter] = std::minmax({Luminance(a), Luminance(b)});  // by value: no reference to a temporary
  constexpr float kFlare = 0.05F;
  return (lighter + kFlare) / (darker + kFlare);
}

std::vector<FaintText> FaintTexts(float least) {
  std::vector<ui::Writing> shown;
  std::vector<Ref<ui::Text>> texts;
  for (ui::Writing& writing : ui::VisibleWriting()) {
    if (writing.covered || !writing.source) continue;
    texts.push_back(writing.source);
    shown.push_back(std::move(writing));
  }
  const PixelBuffer behind = CaptureWith(texts, std::nullopt);
  const PixelBuffer white = CaptureWith(texts, Color{1, 1, 1, 1});
  const PixelBuffer black = CaptureWith(texts, Color{0, 0, 0, 1});

  std::vector<FaintText> faint;
  for (size_t i = 0; i < texts.size(); ++i) {
    const ui::Text& text = *texts[i];
    const Rect& writing = shown[i].rect;
    const float alpha = ui::GroupEffectOn(&text.object()).alpha;
    if (writing.Size().x < kLeastLetter * writing.Size().y) continue;
    const std::optional<Veil> veil = VeilOver(writing, alpha, behind, white, black);
    if (!veil) continue;
    std::vector<Color> inks;
    for (const TextRun& run : text.LaidOut(ui::PlacementOf(text.object()).size).runs) {
      if (std::ranges::find(inks, run.color) == inks.end()) inks.push_back(run.color);
    }
    // Each colour on its own, so that the faintest stretch of a many-coloured text decides.
    float faintest = std::numeric_limits<float>::infinity();
    for (const Color ink : inks) {
      if (ink.a <= 0) continue;  // drawn not at all, as a blinking caret between blinks
      const Color color = ink.WithAlpha(ink.a * alpha);
      std::vector<float> contrasts;
      if (text.outline > 0) {
        const Color outline = veil->Over(text.outlineColor, text.outlineColor);
        contrasts.push_back(Contrast(veil->Over(color, outline), outline));
      } else {
        for (int y = static_cast<int>(writing.min.y); y < static_cast<int>(std::ceil(writing.max.y)); ++y) {
          for (int x = static_cast<int>(writing.min.x); x < static_cast<int>(std::ceil(writing.max.x)); ++x) {
            const Color below = behind.At(x, y).ToColor().WithAlpha(1);
            contrasts.push_back(Contrast(veil->Over(color, below), below));
          }
        }
      }
      if (contrasts.empty()) continue;
      const auto share = contrasts.begin() + static_cast<std::ptrdiff_t>(kFaintestShare * contrasts.size());
      std::nth_element(contrasts.begin(), share, contrasts.end());
      faintest = std::min(faintest, *share);
    }
    if (faintest < least) faint.push_back({text.PlainText(), faintest, writing});
  }
  return faint;
}

void ExpectReadable(const std::string& screen, const std::vector<std::string>& excused) {
  ExpectKeyCapsClear(screen);
  const auto isExcused = [&](const std::string& text) { return std::ranges::find(excused, text) != excused.end(); };
  for (const ui::Writing& shown : ui::VisibleWriting()) {
    EXPECT_FALSE(shown.covered && !isExcused(shown.text))
        << screen << ": " << shown.text << " at " << Show(shown.rect) << " is covered";
  }
  for (const FaintText& faint : FaintTexts(kReadableContrast)) {
    if (isExcused(faint.text)) continue;
    ADD_FAILURE() << screen << ": " << faint.text << " at " << Show(faint.writing) << " stands out by "
                  << faint.contrast << " to 1";
  }
}
