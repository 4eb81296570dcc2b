#include "services/local/local_consent.h"

#include <fmt/core.h>

#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/storage/checked_preferences.h"
#include "engine/storage/preferences.h"
#include "services/settings.h"

using namespace engine;

namespace services {
namespace {

constexpr const char* kAnswerKey = "consent";
constexpr const char* kGiven = "given";
constexpr const char* kRefused = "refused";

/// Whether the player agreed, or none before an answer. Only the answers recorded here count: anything else is
/// reported and read as none, so that the player is asked again rather than taken to have agreed.
std::optional<bool> StoredAnswer() {
  if (!prefs::Has(kAnswerKey)) return std::nullopt;
  const Value answer = prefs::GetRaw(kAnswerKey);
  if (answer == Value(kGiven) || answer == Value(kRefused)) return answer == Value(kGiven);
  prefs::ReportUnusable(kAnswerKey, fmt::format("\"{}\" or \"{}\"", kGiven, kRefused));
  return std::nullopt;
}

}  // namespace

void ConsentForm::Describe(Class<ConsentForm>& c) { c.Operation("Answer", &ConsentForm::Answer); }

void ConsentForm::Answer(bool agreed) {
  answered.Invoke(agreed);
  object().Destroy();
}

void LocalConsent::Reset() { prefs::Delete(kAnswerKey); }

void LocalConsent::Update(const std::vector<std::string>& /*testDevices*/, Completion done) {
  std::optional<std::string> error;
  if (simulate_.offline) error = "no network";
  Post([done = std::move(done), error] { done(error); });
}

void LocalConsent::ShowFormIfRequired(Completion done) {
  if (StoredAnswer()) return done(std::nullopt);
  if (postponed_ || form_) return done("the form cannot be shown now");
  form_ = InstantiateUnder(Template::Named("services/consent_form"), nullptr);
  form_->KeepAcrossScenes();
  form_->Get<ConsentForm>()->answered.Add(nullptr, [done = std::move(done)](bool agreed) {
    prefs::SetString(kAnswerKey, agreed ? kGiven : kRefused);
    done(std::nullopt);
  });
}

void LocalConsent::Postpone() {
  postponed_ = true;
  if (form_) form_->Destroy();
}

bool LocalConsent::IsRefused() const {
  // An answer that cannot be read may have been a refusal, so it counts as one until the player answers again.
  if (!prefs::Has(kAnswerKey)) return false;
  const std::optional<bool> agreed = StoredAnswer();
  return !agreed || !*agreed;
}

}  // namespace services
