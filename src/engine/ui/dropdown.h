#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"

namespace engine::ui {

class Text;

/// A button that opens a list to choose one of its options from. Each row is a control named as its option.
class Dropdown : public Button {
 public:
  static void Describe(Class<Dropdown>& c);

  std::vector<std::string> options;
  /// The index of the chosen option.
  int value = 0;
  /// Shows the chosen option.
  Ref<Text> caption;
  /// The open list: a canvas that is a button, to close it, with a column "rows".
  Template listTemplate;
  /// One row: a toggle with a text.
  Template rowTemplate;
  Event<int> onValueChanged;

  /// Clamps it, and raises `onValueChanged` if that changes the value.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  void Close();

  void OnLateFrame() override { ShowValue(); }
  void OnDisable() override;

 protected:
  void Clicked() override;

 private:
  void ShowValue();

  Ref<Object> list_;
};

}  // namespace engine::ui
