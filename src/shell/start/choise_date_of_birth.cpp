#include "shell/start/choise_date_of_birth.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "services/services.h"
#include "shell/whole_number.h"

using namespace engine;

namespace {

constexpr const char* kYearKey = "birth";
constexpr int kDefaultYear = 2000;
constexpr int kLatestYear = 9999;
constexpr size_t kYearDigits = 4;
constexpr float kCountdownSeconds = 5;
constexpr float kAutoConfirmSeconds = 10;

std::optional<int> StoredYear() {
  const std::string text = shell::BirthYearPrompt::lastInput();
  const auto year = shell::WholeNumber(text);
  return text.size() >= 2 && year >= 0 && year <= kLatestYear ? year : std::nullopt;
}

int Year() { return StoredYear().value_or(kDefaultYear); }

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
  if (!StoredYear()) prefs::SetString(kYearKey, std::to_string(kDefaultYear));
  ShowYearOnOpening();
  tracking = false;
}

void BirthYearPrompt::Show(std::function<void()> action) {
  object().SetActive(true);
  nextAction = std::move(action);
  autoNextDelta = 0;
  tracking = true;
}

void BirthYearPrompt::OnFrame() {
  if (!tracking) return;
  autoNextDelta += FrameTime();
  ShowClock(autoNextDelta);
  if (autoNextDelta > kAutoConfirmSeconds && !holding) Confirm();
}

void BirthYearPrompt::Step(int years) {
  holding = true;
  prefs::SetString(kYearKey, std::to_string(std::clamp(Year() + years, 0, kLatestYear)));
  ShowYear();
}

void BirthYearPrompt::OnEndEdit() {
  if (input->text.size() == kYearDigits && WholeNumber(input->text)) prefs::SetString(kYearKey, input->text);
  holding = false;
  ShowYear();
}

void BirthYearPrompt::Confirm() {
  if (const auto action = std::exchange(nextAction, nullptr)) action();
  object().SetActive(false);
  tracking = false;
}

void BirthYearPrompt::ShowYear() {
  input->SetTextWithoutNotify(std::to_string(Year()));
  ShowNeighbours();
}

void BirthYearPrompt::ShowNeighbours() {
  prev->text = std::to_string(Year() - 1);
  next->text = std::to_string(Year() + 1);
}

}  // namespace shell

void ChoiseDateOfBirth::Describe(Class<ChoiseDateOfBirth>& c) {
  c.Base<BirthYearPrompt>()
      .Field("time", &ChoiseDateOfBirth::time)
      .Field("confirmButton", &ChoiseDateOfBirth::confirmButton)
      .Operation("ShowPolicy", &ChoiseDateOfBirth::ShowPolicy);
}

void ChoiseDateOfBirth::ShowClock(float seconds) {
  time->text = std::to_string(static_cast<int>(kCountdownSeconds + 1 - seconds));
  if (seconds <= kCountdownSeconds || confirmButton->IsActiveSelf()) return;
  time->object().SetActive(false);
  confirmButton->SetActive(true);
}

void Plovik::ChoiseDateOfBirth::Describe(Class<ChoiseDateOfBirth>& c) {
  c.Base<BirthYearPrompt>().Operation("ShowPolicy", &ChoiseDateOfBirth::ShowPolicy);
}

void Plovik::ChoiseDateOfBirth::ShowPolicy() { services::Get().store->OpenPolicy(); }
