/*
 * Shows full-screen cards and a banner made from templates, and raises events for what happens to
 * the cards. Open creates a card and notes the time; OnFrame counts down on the unscaled clock and
 * calls Complete at the end. Click and Complete raise their own event first and then go through
 * Close.
 */
#include "services/local/house_card.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/settings.h"

using namespace engine;

namespace services {
namespace {

Ref<Object> CreateKept(const char* templateName) {
  const Ref<Object> view = InstantiateUnder(Template::Named(templateName), nullptr);
  view->KeepAcrossScenes();
  return view;
}

const char* TemplateFor(AdFormat format) {
  if (format == AdFormat::kInterstitial) return "services/interstitial";
  return format == AdFormat::kAppOpen ? "services/app_open" : "services/rewarded";
}

}  // namespace

std::optional<std::string> LoadError(const Simulation& simulate, AdFormat format) {
  // Being offline comes first, so with both conditions set the error is NoNetwork.
  if (simulate.offline) return "NoNetwork";
  if (simulate.noFill[format]) return "NoFill";
  return std::nullopt;
}

void HouseCard::Describe(Class<HouseCard>& c) {
  c.Field("seconds", &HouseCard::seconds)
      .Field("closeOnTouch", &HouseCard::closeOnTouch)
      .Field("countdown", &HouseCard::countdown)
      .Field("progress", &HouseCard::progress)
      .Operation("Click", &HouseCard::Click)
      .Operation("Complete", &HouseCard::Complete)
      .Operation("Close", &HouseCard::Close);
}

Ref<HouseCard> HouseCard::Open(AdFormat format) {
  const auto card = CreateKept(TemplateFor(format))->Get<HouseCard>();
  card->openedAt_ = UnscaledNow();
  card->Run(card->IgnoreEarlierFingers());
  return card;
}

// Without this, lifting a finger that was already down could close a closeOnTouch card at once.
Routine HouseCard::IgnoreEarlierFingers() {
  co_await EndOfFrame();  // The picture of this frame shows it: whatever is down now went down before that.
  for (const input::Touch& touch : input::AllTouches()) ui::IgnoreFinger(touch.id);
}

Ref<HouseCard> HouseCard::Current() { return FindFirst<HouseCard>(); }

void HouseCard::OnFrame() {
  // A card without a duration never completes by itself, and the division below never meets zero.
  if (seconds <= 0) return;
  const auto left = static_cast<float>(seconds - (UnscaledNow() - openedAt_));
  if (left <= 0) return Complete();
  // Rounding up shows 5 for 4.2 seconds left, and never 0 while time remains.
  if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
  // With 2 of 5 seconds left the bar is filled to 0.6.
  if (progress) progress->fillAmount = 1 - left / seconds;
}

void HouseCard::OnRelease(const ui::Pointer& pointer) {
  if (closeOnTouch && !pointer.cancelled) Close();
}

void HouseCard::Click() {
  clicked.Invoke();
  Close();
}

void HouseCard::Complete() {
  if (!IsDoomed()) completed.Invoke();
  Close();
}

void HouseCard::Close() {
  // Destroying dooms the card, so a second call, even from a listener of closed, ends here and
  // closed is raised once.
  if (IsDoomed()) return;
  object().SetActive(false);
  object().Destroy();
  closed.Invoke();
}

HouseBanner::~HouseBanner() {
  // The view outlives scene changes, so its owner has to remove it.
  if (view_) view_->Destroy();
}

void HouseBanner::Load(Vec2 size) {
  if (!view_) view_ = CreateKept("services/banner");
  view_->Child("Strip")->Get<ui::Frame>()->size = size;
  // Applies a choice made before there was a view, so a banner hidden early stays hidden when it
  // loads.
  SetVisible(visible_);
}

void HouseBanner::SetVisible(bool visible) {
  visible_ = visible;
  if (view_) view_->SetActive(visible);
}

}  // namespace services
