/*
 * Registers the colour, the touch switch and the colour setter that graphics share.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/describe.h"

namespace engine::ui {

void Graphic::Describe(Class<Graphic>& c) {
  c.Field("color", &Graphic::color).Field("blocksTouches", &Graphic::blocksTouches);
  c.Operation("SetColor", &Graphic::SetColor);
}

}  // namespace engine::ui
