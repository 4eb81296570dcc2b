/*
 * Stores the image's colour at wake and gives that copy to the picker on a click, so recolouring
 * the image later changes nothing.
 */
#include "controls/plovik/set_color_button.h"

#include "engine/scene/describe.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"

namespace Plovik {

void SetColorButton::Describe(engine::Class<SetColorButton>& c) {
  c.Field("colorPicker", &SetColorButton::colorPicker).Operation("Click", &SetColorButton::Click);
}

void SetColorButton::OnWake() { color = Get<engine::ui::Image>()->color; }

void SetColorButton::Click() { colorPicker->SetColor(color); }

}  // namespace Plovik
