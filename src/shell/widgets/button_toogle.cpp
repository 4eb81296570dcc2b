/*
 * Flips a flag on each press and passes it on to the listed objects and the image.
 */
#include "shell/widgets/button_toogle.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"

void ButtonToogle::Describe(engine::Class<ButtonToogle>& c) {
  c.Field("isOn", &ButtonToogle::isOn)
      .Field("SpriteOn", &ButtonToogle::SpriteOn)
      .Field("SpriteOff", &ButtonToogle::SpriteOff)
      .Field("m_Sprite", &ButtonToogle::m_Sprite)
      .Field("gameObjects", &ButtonToogle::gameObjects)
      .Operation("OnButtonToogleClick", &ButtonToogle::OnButtonToogleClick);
}

void ButtonToogle::OnButtonToogleClick() {
  isOn = !isOn;
  for (const auto& member : gameObjects) {
    // An entry that refers to nothing is skipped, and the rest still switch.
    if (member) member->SetActive(isOn);
  }
  m_Sprite->sprite = isOn ? SpriteOn : SpriteOff;
}
