/*
 * Sends each page change through one coroutine, which shows the panel, gives the target page the
 * selected marker and switches the other pages off. The buttons step an index that is wrapped
 * before it is stored, while a call by index can add a delay.
 */
#include "controls/tutorial.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"

using namespace engine;

namespace controls {

void Tutorial::Describe(Class<Tutorial>& c) {
  c.Field("tutorialPanel", &Tutorial::tutorialPanel)
      .Field("markers", &Tutorial::markers, AtLeast{0})
      .Field("tutorialObjects", &Tutorial::tutorialObjects, AtLeast{0, "markers"})
      .Field("selectedMarker", &Tutorial::selectedMarker)
      .Field("normalMarker", &Tutorial::normalMarker)
      .Field("currentIndex", &Tutorial::currentIndex)
      .Operation("HelpCliccked", &Tutorial::HelpCliccked)
      .Operation("Next", &Tutorial::Next)
      .Operation("Prev", &Tutorial::Prev)
      .Operation("CloseTut", &Tutorial::CloseTut)
      .Operation("OpenTutorialIndex", &Tutorial::OpenTutorialIndex);
}

void Tutorial::TurnTo(int page) {
  const int pages = static_cast<int>(markers.size());
  if (pages == 0) return;  // content without pages; nothing to turn to
  // Adding `pages` keeps the remainder from going negative, as % takes the sign of its left side:
  // with 4 pages, -1 becomes 3 and 4 becomes 0.
  currentIndex = (page + pages) % pages;
  OpenTutorialIndex(currentIndex, 0);
}

Routine Tutorial::OpenProcess(int indexTarget, float delay) {
  co_await UnscaledSeconds(delay);  // Help must open while the game is paused, too.
  tutorialPanel->SetActive(true);
  for (int page = 0; page < std::ssize(markers); ++page) {
    markers[page]->sprite = page == indexTarget ? selectedMarker : normalMarker;
    // Page objects run parallel to the markers; `at` throws if a marker has no object at its
    // index.
    tutorialObjects.at(page)->SetActive(page == indexTarget);
  }
}

void Tutorial::CloseTut() {
  prefs::SetInt(kSeenKey, 1);
  tutorialPanel->SetActive(false);
}

}  // namespace controls
