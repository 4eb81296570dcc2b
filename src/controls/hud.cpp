/*
 * Writes the coin total once at the start, sends scene changes to the loading controller, and
 * keeps the list of living fighters. Fighters report through `UpdateActorCount`, and each report
 * changes the list first and then rewrites the counter from its size.
 */
#include "controls/hud.h"

#include <fmt/format.h>

#include "controls/sandbox_references.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "fighters/ragdoll.h"
#include "shell/loadscene_controller.h"

using namespace engine;

namespace controls {

constexpr int kStartScene = 0;

void Hud::Describe(Class<Hud>& c) {
  c.Field("currentCoinText", &Hud::currentCoinText)
      .Field("characterCountText", &Hud::characterCountText)
      .Field("maxCharacter", &Hud::maxCharacter)
      .Field("menuScene", &Hud::menuScene)
      .Readout("currentCharacter", [](const Hud& hud) { return hud.currentCharacter; })
      .Operation("BackToHome", &Hud::BackToHome)
      .Operation("OpenMenu", &Hud::OpenMenu)
      .Operation("ResetScene", &Hud::ResetScene)
      .Operation("ToggleHideUI", &Hud::ToggleHideUI);
}

void Hud::OnWake() {
  SceneService::OnWake();
  UpdateActorCount.Add(this, &Hud::updateActor);
}

void Hud::Setup() { currentCoinText->text = std::to_string(SandboxReferences::currentCoin()); }

void Hud::BackToHome() { Load(kStartScene); }

void Hud::Load(int sceneIndex) { LoadsceneController::Instance()->LoadScene(sceneIndex); }

void Hud::updateActor(fighters::Ragdoll* change, bool add) {
  if (add) {
    currentCharacter.emplace_back(change);
  } else {
    // A fighter that dies and is later destroyed is reported twice; the second time it is no
    // longer listed, so nothing more is lost. References to fighters already gone are swept out as
    // well.
    std::erase_if(currentCharacter, [change](const auto& fighter) { return !fighter || fighter == change; });
  }
  if (!characterCountText) return;  // The scene is unloading.
  characterCountText->text = fmt::format("{}{}/{}", CounterLabel(), currentCharacter.size(), maxCharacter);
}

}  // namespace controls
