#include "services/local/local_consent.h"

#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "services/settings.h"

using namespace engine;

namespace services {
namespace {

constexpr const char* kAnswerKey = "consent";
constexpr const char* kGiven = "given";
constexpr const char* kRefused = "refused";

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
  if (prefs::Has(kAnswerKey)) return done(std::nullopt);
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

bool LocalConsent::IsRefused() const { return prefs::GetString(kAnswerKey) == kRefused; }

}  // namespace services
