/*
 * Registers the popup's extra panel and its toggle with the engine by name.
 */
#include "creatures/titans/kelmar/popup_active_titan.h"

#include "engine/scene/describe.h"

void Kelmar::PopupActiveTitanKM::Describe(engine::Class<PopupActiveTitanKM>& c) {
  c.Base<ControlPopup>().Field("Safe", &PopupActiveTitanKM::Safe).Operation("Hide", &PopupActiveTitanKM::Hide);
}
