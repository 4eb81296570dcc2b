#include "creatures/titans/kelmar/popup_active_titan.h"

#include "controls/camera_rig.h"
#include "creatures/titans/titan.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

void Kelmar::PopupActiveTitanKM::Describe(engine::Class<PopupActiveTitanKM>& c) {
  c.Base<ControlPopup>().Field("Safe", &PopupActiveTitanKM::Safe).Operation("Hide", &PopupActiveTitanKM::Hide);
}

void Kelmar::PopupActiveTitanKM::OnLateFrame() {
  constexpr float kRestingSpeed = 0.5F;
  following_ =
      CurrentTitan && (CurrentTitan->isMove || (following_ && CurrentTitan->rb->Velocity().Length() > kRestingSpeed));
  if (following_) controls::CameraRig::Current()->Follow(CurrentTitan->Figure().Position());
}
