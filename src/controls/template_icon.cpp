/*
 * Builds an icon from a template's stored data, without creating the template's objects. The tree
 * is walked into a flat list of sprites with poses in the template's space, the list is sorted by
 * drawing order, and one pose is worked out that fits them all into the frame. Each sprite then
 * becomes an image under that frame.
 */
#include "controls/template_icon.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

using namespace engine;

namespace controls {
namespace {

/// Things this many times longer than thick are tilted, which lets them be drawn larger. Furniture stays level.
constexpr float kSlender = 3.2F;
// Slender things of this width or more stay level.
constexpr float kLongestHandheld = 2.6F;
constexpr float kTilt = 28;
// The part of the height, from the top down, that a portrait shows.
constexpr float kPortraitShare = 0.48F;
/// Keeps tiny things from being blown up into blobs.
constexpr float kMostPixelsPerUnit = 190;

/// One sprite in the template's space. The pose is that of its centre.
struct Picture {
  Sprite sprite;
  Pose pose;
  Vec2 size;
  Color color;
  DrawMode mode;
  int order;
};

// Gives the fallback when the template's data has no such key.
template <class T>
T Entry(const Value& map, std::string_view key, T fallback) {
  const Value* entry = map.Find(key);
  return entry != nullptr ? FromValue<T>(*entry) : fallback;
}

void AddPicture(const Value& renderer, Pose pose, std::vector<Picture>& pictures) {
  const auto sprite = Entry(renderer, "sprite", Sprite());
  if (!sprite || !Entry(renderer, "enabled", true)) return;
  const DrawMode mode = Entry(renderer, "drawMode", DrawMode::kSimple);
  // Other modes stretch or repeat the sprite, so their size comes from the renderer.
  const Vec2 size = mode == DrawMode::kSimple ? sprite.Size() : Entry(renderer, "size", Vec2{1, 1});
  // Flips become negative scales, and must be in the pose before the next line so that an
  // off-centre pivot is mirrored too.
  pose.scale = pose.scale * Vec2{Entry(renderer, "flipX", false) ? -1 : 1, Entry(renderer, "flipY", false) ? -1 : 1};
  // Moves from the pivot to the centre: with pivot (0.5, 0) and size (2, 4) the shift is (0, 2),
  // before the pose is applied.
  pose.position = pose.ToOuter((Vec2{0.5, 0.5} - sprite.Pivot()) * size);
  pictures.push_back({sprite, pose, size, Entry(renderer, "color", Color()), mode, Entry(renderer, "order", 0)});
}

void Collect(const Value& object, const Pose& parent, std::vector<Picture>& pictures) {
  // Leaves out the children as well, whatever their own state.
  if (!Entry(object, "active", true)) return;
  const Pose pose = parent.ToOuter(
      Pose{Entry(object, "position", Vec2{}), Entry(object, "angle", 0.0F), Entry(object, "scale", Vec2{1, 1})});
  if (const Value* components = object.Find("components")) {
    for (const auto& [key, fields] : components->AsMap()) {
      if (key.starts_with("SpriteRenderer") && fields.IsMap()) AddPicture(fields, pose, pictures);
    }
  }
  if (const Value* children = object.Find("children")) {
    for (const Value& child : children->AsList()) Collect(child, pose, pictures);
  }
}

Rect BoundsOf(const std::vector<Picture>& pictures, float tilt) {
  // Starts at a picture's centre, not at the origin, which would stretch the bounds of things that
  // lie away from it.
  Rect bounds = Rect::Around(pictures.front().pose.position.Rotated(tilt), {});
  for (const Picture& picture : pictures) {
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
      bounds = bounds.Including(picture.pose.ToOuter(corner * picture.size / 2).Rotated(tilt));
    }
  }
  return bounds;
}

/// From the template's space to the frame's.
Pose FitInto(Vec2 room, const std::vector<Picture>& pictures, bool portrait) {
  const Vec2 upright = BoundsOf(pictures, 0).Size();
  // A thing 2 by 0.5 is 4 times longer than thick and gets tilted; one 3 by 0.5 is too long and
  // stays level.
  const float tilt = upright.x > upright.y * kSlender && upright.x < kLongestHandheld ? kTilt : 0;
  Rect bounds = BoundsOf(pictures, tilt);
  // With a height from 0 to 10 the lower edge rises to 5.2, leaving the top 4.8 to fill the frame.
  if (portrait) bounds.min.y = Lerp(bounds.max.y, bounds.min.y, kPortraitShare);
  // Bounds of 2 by 1 in a room of 100 by 100 give the smaller of 50 and 100, so both sides fit.
  const float scale = std::min({room.x / bounds.Size().x, room.y / bounds.Size().y, kMostPixelsPerUnit});
  // The bounds were measured after the tilt, so their centre is only scaled, not turned again.
  return {-bounds.Center() * scale, tilt, {scale, scale}};
}

}  // namespace

void ComposeIcon(const Template& source, ui::Frame& frame, bool portrait) {
  std::vector<Picture> pictures;
  Collect(source.Tree(), {}, pictures);
  // `FitInto` reads the first picture, so it must not get an empty list.
  if (pictures.empty()) return;
  // Stable, so pictures of equal order keep the order of the tree.
  std::ranges::stable_sort(pictures, {}, &Picture::order);

  const Pose fit = FitInto(frame.size, pictures, portrait);
  for (const Picture& picture : pictures) {
    const Ref<Object> part = Object::Create("picture", &frame.object());
    Pose pose = fit.ToOuter(picture.pose);
    pose.scale /= kSvgUnitsPerUnit;  // Images keep the sprite's own measure, so that borders and tiles fit.
    part->SetLocalPose(pose);
    // Multiplied by the same factor that the scale was divided by, so the drawn size is unchanged.
    part->Add<ui::Frame>()->size = picture.size * kSvgUnitsPerUnit;
    ui::Image& image = *part->Add<ui::Image>();
    image.sprite = picture.sprite;
    image.color = picture.color;
    image.blocksTouches = false;
    if (picture.mode == DrawMode::kTiled) image.mode = ui::Image::Mode::kTiled;
  }
}

}  // namespace controls
