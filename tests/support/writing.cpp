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

float Luminance(Color color) {
  const auto linear = [](float channel) {
    return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F);
  };
  return 0.2126F * linear(color.r) + 0.7152F * linear(color.g) + 0.0722F * linear(color.b);
}

Color Over(Color top, Color below) {
  const auto mix = [&](float a, float b) { return a * top.a + b * (1 - top.a); };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

void CollectInDrawingOrder(const ui::Node& node, std::vector<const Object*>& order) {
  order.push_back(node.object);
  node.ForEachChild(ui::PlacementOf(*node.object),
                    [&](const ui::Node& child, const ui::Placement&) { CollectInDrawingOrder(child, order); });
}

/// The objects of the interface from the first drawn to the last.
std::vector<const Object*> DrawingOrder() {
  std::vector<const Object*> order;
  for (const ui::Canvas* canvas : ui::CanvasesInOrder()) CollectInDrawingOrder(ui::Node(canvas->object()), order);
  return order;
}

bool IsCoveredAt(const ui::Text& text, const Rect& writing) {
  const Object* top = ui::TopObjectAt(writing.Center());
  const Object& own = text.object();
  if (top == nullptr || own.IsWithin(*top) || top->IsWithin(own)) return false;
  const std::vector<const Object*> order = DrawingOrder();
  return std::ranges::find(order, top) > std::ranges::find(order, &own);
}

/// The pixels in which the scroll views and clipping frames round a text let it be drawn.
Rect UnclippedPart(const ui::Text& text, Rect writing) {
  for (Ref<Object> above = text.object().Parent(); above; above = above->Parent()) {
    const ui::Node node(*above);
    if (node.clips) {
      const Rect frame = ui::PlacementOf(*above).ScreenRect();
      writing = {{std::max(writing.min.x, frame.min.x), std::max(writing.min.y, frame.min.y)},
                 {std::min(writing.max.x, frame.max.x), std::min(writing.max.y, frame.max.y)}};
    }
    if (node.canvas != nullptr) break;  // a canvas is drawn on its own, unclipped
  }
  return writing;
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

bool IsCovered(const ui::Text& text) { return IsCoveredAt(text, UnclippedPart(text, WritingOnScreen(text))); }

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
  std::multiset<std::string> shown;
  for (std::string& text : ui::VisibleTexts()) shown.insert(std::move(text));
  std::vector<Ref<ui::Text>> texts;
  for (const Ref<ui::Text>& text : FindAll<ui::Text>()) {
    if (text->IsEnabled() && text->color.a > 0 && shown.contains(text->PlainText())) texts.push_back(text);
  }

  std::vector<Color> colors;
  for (const Ref<ui::Text>& text : texts) colors.push_back(std::exchange(text->color, text->color.WithAlpha(0)));
  const PixelBuffer behind = CaptureFrame();
  for (size_t i = 0; i < texts.size(); ++i) texts[i]->color = colors[i];

  std::vector<FaintText> faint;
  const Rect screen{{}, behind.Size()};
  for (size_t i = 0; i < texts.size(); ++i) {
    const ui::Text& text = *texts[i];
    const Rect writing = UnclippedPart(text, WritingOnScreen(text));
    if (!writing.Overlaps(screen) || IsCoveredAt(text, writing)) continue;
    const float alpha = ui::GroupEffectOn(&text.object()).alpha;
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
        contrasts.push_back(Contrast(color, text.outlineColor));
      } else {
        for (int y = static_cast<int>(std::max(writing.min.y, 0.0F)); y < std::min(writing.max.y, screen.max.y); ++y) {
          for (int x = static_cast<int>(std::max(writing.min.x, 0.0F)); x < std::min(writing.max.x, screen.max.x);
               ++x) {
            const Color below = behind.At(x, y).ToColor().WithAlpha(1);
            contrasts.push_back(Contrast(Over(color, below), below));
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

void ExpectReadable(const std::string& screen) {
  ExpectKeyCapsClear(screen);
  for (const FaintText& faint : FaintTexts(kReadableContrast)) {
    ADD_FAILURE() << screen << ": " << faint.text << " at " << Show(faint.writing) << " stands out by "
                  << faint.contrast << " to 1";
  }
}
