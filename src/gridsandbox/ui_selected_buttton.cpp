/*
 * Swaps a button's sprite between its normal and selected looks, and shows a badge until the
 * button is first selected. That the badge was seen is kept in the preferences, so it outlasts the
 * object.
 */
#include "gridsandbox/ui_selected_buttton.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"

using namespace engine;

void UISelectedButtton::Describe(Class<UISelectedButtton>& c) {
  c.Base<ButtonClick>()
      .Field("targetImage", &UISelectedButtton::targetImage)
      .Field("normal", &UISelectedButtton::normal)
      .Field("selected", &UISelectedButtton::selected)
      .Field("New", &UISelectedButtton::New)
      .Field("iconNew", &UISelectedButtton::iconNew)
      .Readout("isSelected", &UISelectedButtton::IsSelected);
}

// The object's name is the key, so buttons of the same name share one badge state, and renaming
// one brings its badge back.
bool UISelectedButtton::HasBadge() const { return New && prefs::GetInt(object().name) == 0; }

void UISelectedButtton::SetupButton(std::function<void()> action) {
  ButtonClick::SetupButton(std::move(action));
  if (iconNew) iconNew->SetActive(HasBadge());
}

void UISelectedButtton::SetSelected() {
  selected_ = true;
  buttonImage()->sprite = selected;
  // After the first selection `HasBadge` is false, so the preference is written just once.
  if (!iconNew || !HasBadge()) return;
  iconNew->SetActive(false);
  prefs::SetInt(object().name, 1);
}

void UISelectedButtton::SetUnSelected() {
  selected_ = false;
  buttonImage()->sprite = normal;
}

Ref<ui::Image> UISelectedButtton::buttonImage() const { return targetImage ? targetImage : Get<ui::Image>(); }
