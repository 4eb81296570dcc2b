/*
 * Shows one message at a time through a single coroutine, whose handle is kept in `process`. A new
 * message stops the running fade before it starts its own, so two loops never write the alpha at
 * the same time.
 */
#include "controls/toast.h"

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

using namespace engine;

namespace controls {

void Toast::Describe(Class<Toast>& c) {
  c.Field("toastPanel", &Toast::toastPanel)
      .Field("toastMessage", &Toast::toastMessage)
      .Field("toastGroup", &Toast::toastGroup)
      .Operation("SendToastMessage", &Toast::SendToastMessage);
}

void Toast::SendToastMessage(std::string message) {
  process.Stop();
  process = Run(ShowMessage(std::move(message)));
}

Routine Toast::ShowMessage(std::string mes) {
  toastMessage->text = std::move(mes);
  toastPanel->SetActive(true);
  // By the clock on the wall: a refusal while paused must not stay on the screen.
  for (float left = 1; left > 0; left -= kFrameSeconds) {
    // The alpha is the number of seconds left, so with a quarter of a second to go the line is at
    // 0.25.
    toastGroup->alpha = left;
    co_await EndOfFrame();
  }
  toastPanel->SetActive(false);
}

void ShowToast(std::string message) {
  if (const auto toast = Toast::Current()) toast->SendToastMessage(std::move(message));
}

}  // namespace controls
