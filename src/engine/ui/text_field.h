#pragma once

#include <optional>
#include <string>

#include "engine/scene/event.h"
#include "engine/ui/control.h"

namespace engine::ui {

class Text;

/// One line that the player types after clicking it; the first character replaces what was there. Return or a touch
/// elsewhere ends the editing, and Esc ends it with the old text back.
class TextField : public Control {
 public:
  static void Describe(Class<TextField>& c);

  std::string text;
  /// In bytes.
  int maxLength = 24;
  /// Shows the text.
  Ref<Text> label;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  /// Raises `onValueChanged` if that changes the text.
  void SetText(const std::string& value);
  void SetTextWithoutNotify(const std::string& value);
  bool IsEditing() const { return editing_; }
  void BeginEditing();
  void EndEditing();

  void OnFrame() override;
  void OnDisable() override { EndEditing(); }
  void OnClick(const Pointer& /*pointer*/) override { BeginEditing(); }

 protected:
  /// Whether typing may lead to this text.
  virtual bool Accepts(const std::string& /*candidate*/) const { return true; }

 private:
  void Type(const std::string& typed);
  void ShowText();

  bool editing_ = false;
  bool replacing_ = false;
  std::string before_;
};

/// A text field that only takes the characters of a number. It can still hold "", "-" or ".".
class NumberField : public TextField {
 public:
  static void Describe(Class<NumberField>& c);

  /// Numbers are shown rounded. A fraction can still be typed and stays as it was typed, so that whoever reads the
  /// field refuses it rather than taking its digits for another number.
  bool wholeNumbers = false;

  /// None while the text is not a number.
  std::optional<float> Number() const;
  /// Shows it with at most three decimals, and raises nothing.
  void SetNumber(float number);

 protected:
  bool Accepts(const std::string& candidate) const override;
};

}  // namespace engine::ui
