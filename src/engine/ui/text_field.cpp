/*
 * Edits one line of text from a click until Return, Esc, a press elsewhere or disabling. While it
 * edits, `OnFrame` feeds typed characters to `Type`, which builds a candidate for each and passes
 * accepted ones to `SetText`. `ShowText` then writes the text and a caret into the label.
 */
#include "engine/ui/text_field.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

constexpr double kBlinkSeconds = 1;

// In UTF-8, the bytes after a character's first have 10 as their top bits. "é" is C3 A9, and only
// A9 passes.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

std::string WithoutLastCharacter(std::string text) {
  while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

void TextField::Describe(Class<TextField>& c) {
  c.Base<Control>().Field("text", &TextField::text).Field("maxLength", &TextField::maxLength);
  c.Field("label", &TextField::label).Field("onValueChanged", &TextField::onValueChanged);
  c.Field("onEndEdit", &TextField::onEndEdit).Operation("SetText", &TextField::SetText);
}

void TextField::SetText(const std::string& value) {
  if (value == text) return;
  SetTextWithoutNotify(value);
  onValueChanged.Invoke(text);
}

void TextField::SetTextWithoutNotify(const std::string& value) {
  text = value;
  ShowText();
}

void TextField::BeginEditing() {
  if (editing_ || !IsUsable()) return;
  // `replacing_` makes the first accepted key start from an empty text, and `before_` is what Esc
  // restores.
  editing_ = replacing_ = true;
  before_ = text;
  input::SetTyping(true);
}

void TextField::EndEditing() {
  if (!editing_) return;
  // Cleared first, so that the label loses its caret and an `onEndEdit` handler that calls back in
  // returns at once.
  editing_ = false;
  input::SetTyping(false);
  ShowText();
  if (!IsUnloading()) onEndEdit.Invoke(text);
}

void TextField::OnFrame() {
  if (editing_) Type(input::TypedText());
  // Comes after the typing, so characters from the frame of the outside press still count.
  // `editing_` is asked again because `Type` may have ended the editing.
  if (editing_ && input::PointerPressed() && !PlacementOf(object()).Contains(input::PointerPosition())) EndEditing();
  ShowText();
}

void TextField::Type(const std::string& typed) {
  // Asks `editing_` for each character, since an `onValueChanged` handler may end the editing
  // halfway through the input.
  for (size_t at = 0, end = 0; at < typed.size() && editing_; at = end) {
    for (end = at + 1; end < typed.size() && ContinuesCharacter(typed[end]);) ++end;
    if (typed[at] == '\x1b') SetText(before_);
    if (typed[at] == '\x1b' || typed[at] == '\n') return EndEditing();
    const std::string kept = replacing_ ? "" : text;
    const bool erases = typed[at] == '\b';
    const std::string candidate = erases ? WithoutLastCharacter(kept) : kept + typed.substr(at, end - at);
    // Erasing skips both checks, so a text set too long from code can still be shortened. A
    // refused character leaves `replacing_` on, and the old text stays.
    if (!erases && (std::ssize(candidate) > maxLength || !Accepts(candidate))) continue;
    replacing_ = false;
    SetText(candidate);
  }
}

void TextField::ShowText() {
  if (!label) return;
  if (!editing_) {
    label->text = text;
    return;
  }
  // The caret fades rather than leaves, so that the text stands still.
  const bool caretShows = std::fmod(UnscaledNow(), kBlinkSeconds) < kBlinkSeconds / 2;
  label->text = fmt::format("{}<color=#2a6cc2{}>|</color>", replacing_ ? "<color=#2a6cc2>" + text + "</color>" : text,
                            caretShows ? "ff" : "00");
}

void NumberField::Describe(Class<NumberField>& c) {
  c.Base<TextField>().Field("wholeNumbers", &NumberField::wholeNumbers);
}

std::optional<float> NumberField::Number() const {
  float number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be used up: "1.5" gives a number, while "", "-" and "1.5x" give none.
  // `from_chars` also reads "inf" and "nan", which `isfinite` turns away.
  return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

void NumberField::SetNumber(float number) {
  std::string digits = fmt::format("{:.3f}", wholeNumbers ? std::round(number) : number);
  // The fixed decimals ensure a point that stops the erasing: "100.000" becomes "100." and then
  // "100". -0.0001 goes through "-0.000" to "-0", shown as "0".
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.ends_with('.')) digits.pop_back();
  SetTextWithoutNotify(digits == "-0" ? "0" : digits);
}

bool NumberField::Accepts(const std::string& candidate) const {
  // A minus counts only in front, so "-1.5" passes and "1-5" does not.
  const size_t afterSign = candidate.starts_with('-') ? 1 : 0;
  return candidate.find_first_not_of("0123456789.", afterSign) == std::string::npos &&
         std::ranges::count(candidate, '.') <= 1;
}

}  // namespace engine::ui
