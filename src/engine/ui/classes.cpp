/*
 * Adds the interface's component classes to a registry, first those that show and arrange things,
 * then those that the player works. `Control` is not added itself, though `Button` and
 * `ColorPicker` describe it as their base.
 */
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/stick.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace engine::ui {

void RegisterClasses(Registry& registry) {
  registry.Add<Canvas, Group, Clip, Frame, Row, Column, GridLayout, Image, Text>();
  registry.Add<Button, Toggle, Slider, ScrollView, Stick, Dropdown, TextField, NumberField, ColorPicker>();
}

}  // namespace engine::ui
