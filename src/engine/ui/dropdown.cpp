/*
 * Opens a list of toggles beside a button and turns a press on one into the new value. A press on
 * the button builds the list afresh from the two templates; a press on a row closes the list and
 * then sets the value with notification. `list_` holds the open list, and `Close` is what destroys
 * and clears it.
 */
#include "engine/ui/dropdown.h"

#include "engine/runtime.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace engine::ui {

void Dropdown::Describe(Class<Dropdown>& c) {
  c.Base<Button>().Field("options", &Dropdown::options).Field("value", &Dropdown::value);
  c.Field("caption", &Dropdown::caption).Field("listTemplate", &Dropdown::listTemplate);
  c.Field("rowTemplate", &Dropdown::rowTemplate).Field("onValueChanged", &Dropdown::onValueChanged);
  c.Operation("SetValue", &Dropdown::SetValue);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  // Compared after the clamp, so asking for index 9 of three options while 2 is chosen raises
  // nothing.
  if (value != before) onValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // With three options, 7 becomes 2; with none, the inner `min` gives -1 and the outer `max` makes
  // it 0.
  value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  ShowValue();
}

void Dropdown::Close() {
  if (list_) list_->Destroy();
  list_ = nullptr;
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  Close();
}

void Dropdown::Clicked() {
  Close();
  list_ = InstantiateUnder(listTemplate, nullptr);
  list_->Get<Button>()->onClick.Add(this, &Dropdown::Close);
  const Ref<Object> rows = list_->Descendant("rows");
  for (int index = 0; index < std::ssize(options); ++index) {
    const Ref<Object> row = InstantiateUnder(rowTemplate, rows);
    row->name = row->GetInTree<Text>()->text = options[index];
    const Ref<Toggle> toggle = row->Get<Toggle>();
    toggle->SetOnWithoutNotify(index == value);
    toggle->onClick.Add(this, [this, index] {
      Close();
      SetValue(index);
    });
  }

  // Below the button, or above it where the screen ends.
  const Rect button = PlacementOf(object()).ScreenRect();
  const Ref<Frame> frame = rows->Get<Frame>();
  frame->anchor = {{button.min.x / ScreenSize().x, 0.5F}, {button.max.x / ScreenSize().x, 0.5F}};
  const float half = frame->ScreenRect().Size().y / 2;
  // For a list 200 high, a button from 150 to 190 has too little room beneath, so the list's
  // centre goes to 190 + 100 = 290, or lower where its top would pass the screen's.
  const float y = button.min.y >= 2 * half ? button.min.y - half : std::min(button.max.y + half, ScreenSize().y - half);
  frame->SetScreenPoint({button.Center().x, y});
}

void Dropdown::ShowValue() {
  // `options` and `value` are public and can change without the setter, so the range is checked
  // again here.
  if (caption) caption->text = value >= 0 && value < std::ssize(options) ? options[value] : "";
}

}  // namespace engine::ui
