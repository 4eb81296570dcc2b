/*
 * Runs the birth-year prompt that stands before a mode starts. Show opens it and keeps an action;
 * OnFrame then advances the clock, and Confirm, by hand or after the wait, runs the action and
 * closes the prompt. The year itself lives in the preferences, so arrows and typing write there
 * first and the texts are then filled from it. The two prompts at the end differ in countdown,
 * opening and policy link.
 */
#include "shell/start/choise_date_of_birth.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/clock.h"
#include "engine/scene/describe.h"
#include "engine/storage/checked_preferences.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "services/services.h"
#include "shell/whole_number.h"

using namespace engine;

namespace {

constexpr const char* kYearKey = "birth";
constexpr int kDefaultYear = 2000;
constexpr int kEarliestYear = 1900;
constexpr size_t kYearDigits = 4;
constexpr float kCountdownSeconds = 5;
constexpr float kAutoConfirmSeconds = 10;

/// No one is born after this year; the default always lies within.
int LatestYear() { return std::max(Today().year, kDefaultYear); }

bool IsBirthYear(int year) { return year >= kEarliestYear && year <= LatestYear(); }

/// The stored year, when it is one that a player could be born in. Anything else is reported and read as none.
std::optional<int> StoredYear() {
  const std::string text = shell::BirthYearPrompt::lastInput();
  if (text.empty()) return std::nullopt;
  const auto year = shell::WholeNumber(text);
  if (year && IsBirthYear(*year)) return year;
  prefs::ReportUnusable(kYearKey, fmt::format("a year from {} to {}", kEarliestYear, LatestYear()));
  return std::nullopt;
}

int Year() { return StoredYear().value_or(kDefaultYear); }

/// A neighbour that lies beyond the years on offer is left blank.
std::string YearLabel(int year) { return IsBirthYear(year) ? std::to_string(year) : std::string(); }

}  // namespace

namespace shell {

void YearField::Describe(Class<YearField>& c) { c.Base<TextField>().Field("onBeginEdit", &YearField::onBeginEdit); }

void YearField::OnClick(const ui::Pointer& pointer) {
  TextField::OnClick(pointer);
  if (IsEditing()) onBeginEdit.Invoke();
}

bool YearField::Accepts(const std::string& candidate) const {
  return candidate.find_first_not_of("0123456789") == std::string::npos;
}

void BirthYearPrompt::Describe(Class<BirthYearPrompt>& c) {
  c.Field("input", &BirthYearPrompt::input)
      .Field("prev", &BirthYearPrompt::prev)
      .Field("next", &BirthYearPrompt::next)
      .Operation("Next", &BirthYearPrompt::Next)
      .Operation("Prev", &BirthYearPrompt::Prev)
      .Operation("BeginEdit", &BirthYearPrompt::BeginEdit)
      .Operation("OnEndEdit", &BirthYearPrompt::OnEndEdit)
      .Operation("Confirm", &BirthYearPrompt::Confirm);
}

std::string BirthYearPrompt::lastInput() { return prefs::GetString(kYearKey); }

void BirthYearPrompt::OnEnable() {
  // Replaces a missing or unusable year, so that later reads find a valid one: a stored "1850"
  // becomes "2000".
  if (!StoredYear()) prefs::SetString(kYearKey, std::to_string(kDefaultYear));
  ShowYearOnOpening();
  tracking = false;
}

void BirthYearPrompt::Show(std::function<void()> action) {
  // Activation comes before `tracking` is set: OnEnable clears the flag, and in the other order
  // the clock would not run.
  object().SetActive(true);
  nextAction = std::move(action);
  autoNextDelta = 0;
  tracking = true;
}

void BirthYearPrompt::OnFrame() {
  if (!tracking) return;
  autoNextDelta += FrameTime();
  ShowClock(autoNextDelta);
  // The clock keeps running while the year is held, so an edit that ends after ten seconds
  // confirms in the next frame.
  if (autoNextDelta > kAutoConfirmSeconds && !holding) Confirm();
}

void BirthYearPrompt::Step(int years) {
  // Only OnEndEdit lifts this, so after an arrow press the prompt waits for a confirm or for the
  // end of an edit.
  holding = true;
  // The clamp holds at both ends: Prev at 1900 stays at 1900.
  prefs::SetString(kYearKey, std::to_string(std::clamp(Year() + years, kEarliestYear, LatestYear())));
  ShowYear();
}

void BirthYearPrompt::OnEndEdit() {
  const auto year = WholeNumber(input->text);
  // The length check turns away padded forms such as "02001", which would read as 2001. Refused
  // input leaves the stored year alone, and ShowYear puts that year back in the field.
  if (input->text.size() == kYearDigits && year && IsBirthYear(*year)) prefs::SetString(kYearKey, input->text);
  holding = false;
  ShowYear();
}

void BirthYearPrompt::Confirm() {
  // Emptied before it runs, so a second confirm finds no action and only closes the prompt.
  if (const auto action = std::exchange(nextAction, nullptr)) action();
  object().SetActive(false);
  tracking = false;
}

void BirthYearPrompt::ShowYear() {
  input->SetTextWithoutNotify(std::to_string(Year()));
  ShowNeighbours();
}

void BirthYearPrompt::ShowNeighbours() {
  prev->text = YearLabel(Year() - 1);
  next->text = YearLabel(Year() + 1);
}

}  // namespace shell

void ChoiseDateOfBirth::Describe(Class<ChoiseDateOfBirth>& c) {
  c.Base<BirthYearPrompt>()
      .Field("time", &ChoiseDateOfBirth::time)
      .Field("confirmButton", &ChoiseDateOfBirth::confirmButton)
      .Operation("ShowPolicy", &ChoiseDateOfBirth::ShowPolicy);
}

void ChoiseDateOfBirth::ShowClock(float seconds) {
  // Truncation with the extra second counts from 5 to 1: 0.3 seconds give 5.7, shown as 5, and 4.5
  // give 1.5, shown as 1.
  time->text = std::to_string(static_cast<int>(kCountdownSeconds + 1 - seconds));
  if (seconds <= kCountdownSeconds || confirmButton->IsActiveSelf()) return;
  time->object().SetActive(false);
  confirmButton->SetActive(true);
}

void Plovik::ChoiseDateOfBirth::Describe(Class<ChoiseDateOfBirth>& c) {
  c.Base<BirthYearPrompt>().Operation("ShowPolicy", &ChoiseDateOfBirth::ShowPolicy);
}

void Plovik::ChoiseDateOfBirth::ShowPolicy() { services::Get().store->OpenPolicy(); }
