/*
 * Applies the property panel's edits to one object and marks it while selected. Waking finds the
 * body, picture, limb and hinge, and records the starting material and hinge anchor that later
 * edits refer to. Selecting takes the current health as the new 100 percent and swaps the
 * picture's colour for a tint; deselecting puts the hidden colour back. Sizes, gravity and health
 * arrive as percentages, and edits to a part that the object lacks are skipped.
 */
#include "controls/plovik/selectable_object.h"

#include "body/limb.h"
#include "controls/plovik/properties_panel_controller.h"
#include "core/layers.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Plovik {
namespace {

Color SelectionColor() {
  constexpr Color kWithoutPanel{1, 235 / 255.0F, 4 / 255.0F, 1};
  return PropertiesPanelController::Exists() ? PropertiesPanelController::Instance()->selectedColor : kWithoutPanel;
}

}  // namespace

void SelectableObject::Describe(Class<SelectableObject>& c) {
  c.Field("isFrezee", &SelectableObject::isFrezee)
      .Field("rigid", &SelectableObject::rigid)
      .Field("spriteRenderer", &SelectableObject::spriteRenderer)
      .Field("lastColor", &SelectableObject::lastColor)
      .Field("lastChangedColor", &SelectableObject::lastChangedColor)
      .Field("ScaledGravity", &SelectableObject::ScaledGravity)
      .Field("ScaledSize", &SelectableObject::ScaledSize)
      .Operation("CreatOutlineObject", &SelectableObject::CreatOutlineObject);
}

void SelectableObject::OnWake() {
  if (!rigid) rigid = Get<RigidBody>();
  if (!spriteRenderer) spriteRenderer = Get<SpriteRenderer>();
  currentPath = Get<body::Limb>();
  // Reads the limb through currentPath, so it must come after that is set. ResetMaterial returns
  // to this value.
  rootMaterial = GetBodyMaterial();
  joint = Get<HingeJoint>();
  if (joint) joinAnchor = joint->Anchor();
}

bool SelectableObject::IsFrozen(const Component& part) {
  const auto selectable = part.Get<SelectableObject>();
  return selectable && selectable->isFrezee;
}

void SelectableObject::OnSelected() {
  if (currentPath) currentHealth = currentPath->State().curentHealth();
  const Color tint = SelectionColor();
  ShowRim(tint);
  // Selection can be announced again while the tint is on. Without the comparison, the second call
  // would store the tint itself as the colour to restore.
  if (spriteRenderer && spriteRenderer->color != tint) lastColor = std::exchange(spriteRenderer->color, tint);
}

void SelectableObject::OnUnSelected() {
  const Color tint = SelectionColor();
  ShowRim(tint.WithAlpha(0));
  // A picture recoloured since it was tinted keeps its new colour.
  if (spriteRenderer && spriteRenderer->color == tint) spriteRenderer->color = lastColor;
}

void SelectableObject::ShowRim(Color color) const {
  for (const auto& picture : GetAllInTree<SpriteRenderer>(Search::kAll)) {
    // A rim is drawn as a solid copy, which would cloud a pane of glass.
    if (picture->object().Layer() != layers::kScenery) picture->highlight = color;
  }
}

void SelectableObject::CreatOutlineObject() {
  if (spriteRenderer) selectedVisible = FrameRound(*spriteRenderer);
}

Ref<Object> SelectableObject::FrameRound(const SpriteRenderer& picture) {
  if (!picture.sprite) return nullptr;
  // One pixel is added on each side: a picture of 30 by 20 gets a frame of 32 by 22, and the loops
  // blank the inner 30 by 20.
  PixelBuffer frame(picture.Pixels().Width() + 2, picture.Pixels().Height() + 2, Pixel::From(SelectionColor()));
  for (int y = 1; y < frame.Height() - 1; ++y) {
    for (int x = 1; x < frame.Width() - 1; ++x) frame.Set(x, y, {});
  }
  const auto outline = Object::Create(picture.object().name + "_outline", &picture.object());
  const auto renderer = outline->Add<SpriteRenderer>();
  renderer->sprite = Sprite::FromPixels(std::move(frame), picture.sprite.PixelsPerUnit(), picture.sprite.Pivot());
  renderer->order = picture.order;
  return outline;
}

void SelectableObject::Flip() { object().SetLocalScale(object().LocalScale() * Vec2(-1, 1)); }

void SelectableObject::SetFrezee(bool target) {
  // An object without a body never reports itself frozen.
  isFrezee = target && rigid;
  if (rigid) rigid->SetFreezeAll(target);
}

void SelectableObject::SetSize(int newSize) {
  if (joint) {
    // It stays hung on the same spot of its neighbour, which an automatic anchor would take anew.
    joint->SetConnectedAnchor(joint->ConnectedAnchor());
    const float growth = static_cast<float>(newSize) / 100 - 1;
    // Starts from the anchor recorded at wake, so repeated resizing does not add up. A size of 150
    // gives a growth of 0.5 and a factor of 1.005.
    joint->SetAnchor(joinAnchor * (1 + growth / 100));
  }
  Resize(newSize);
}

void SelectableObject::Resize(int newSize) {
  ScaledSize = static_cast<float>(newSize);
  const Vec2 scale = object().LocalScale();
  // Only the signs of the old scale survive: (-1, 1) at 150 percent becomes (-1.5, 1.5), and
  // unequal widths and heights are evened out.
  object().SetLocalScale(Vec2(Sign(scale.x), Sign(scale.y)) * (ScaledSize / 100));
}

void SelectableObject::SetColor(Color color) {
  // Replaces the colour kept under the tint too; otherwise deselecting could bring the old one
  // back.
  lastColor = lastChangedColor = color;
  if (spriteRenderer) spriteRenderer->color = color;
}

void SelectableObject::SetGravity(float gravity) {
  ScaledGravity = gravity;
  if (rigid) rigid->SetGravityScale(gravity / 100);
}

void SelectableObject::SetRatation(float targetRotation) {
  if (rigid) rigid->object().SetAngle(targetRotation);
}

body::body_material SelectableObject::GetBodyMaterial() const {
  return currentPath ? currentPath->body_Material : body::body_material::human;
}

void SelectableObject::SetBodyMaterial(body::body_material material) {
  if (currentPath) currentPath->body_Material = material;
}

void SelectableObject::SetHealth(float value) {
  // The percentage is of the health noted at the last selection, not of the present health: 50
  // after selecting at 80 sets 40. Fractions are cut off.
  if (currentPath) currentPath->State().SetHealth(static_cast<int>(static_cast<double>(value) * currentHealth / 100));
}

}  // namespace Plovik
