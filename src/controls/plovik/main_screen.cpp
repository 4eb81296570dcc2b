/*
 * Starts the sandbox from its menu and turns a carousel of cards. The carousel keeps no index: the
 * order of the children is its whole state, and each turn moves one child to the other end and
 * then hides whichever is last. Until the first turn the cards are shown as the scene has them.
 */
#include "controls/plovik/main_screen.h"

#include "controls/plovik/loading.h"
#include "controls/plovik/rate_controller.h"
#include "controls/plovik/timer.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Plovik {

constexpr float kBirthPromptSeconds = 600;

void MainScreen::Describe(Class<MainScreen>& c) { c.Base<MenuScreen>().Field("playScene", &MainScreen::playScene); }

void MainScreen::RateUsClick() { FindFirst<RateController>()->ShowPopup(); }
void MainScreen::PlayClick() { Loading::Instance()->StartLoad(playScene, true); }

bool MainScreen::checkNeedBirth() const {
  return Loading::Instance()->firstLoad || Timer::Instance()->birthDeltatime > kBirthPromptSeconds;
}

void RotateChildren::Describe(Class<RotateChildren>& c) {
  c.Operation("OnClickNext", &RotateChildren::OnClickNext).Operation("OnClickPre", &RotateChildren::OnClickPre);
}

void RotateChildren::Check(const RotateChildren& read, const Value& map) {
  if (read.object().Children().empty())
    map.Fail("Plovik::RotateChildren turns the children of its object, which has none");
}

// Cards A, B, C become B, C, A, which hides A and shows C. There must be at least one child, as
// `Check` demands.
void RotateChildren::OnClickNext() {
  object().Children().front()->SetSiblingIndex(static_cast<int>(object().Children().size()) - 1);
  ShowAllButLast();
}

// Cards A, B, C become C, A, B, which hides B.
void RotateChildren::OnClickPre() {
  object().Children().back()->SetSiblingIndex(0);
  ShowAllButLast();
}

void RotateChildren::ShowAllButLast() const {
  for (Object* child : object().Children()) child->SetActive(child != object().Children().back());
}

}  // namespace Plovik
