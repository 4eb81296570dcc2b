#pragma once

#include "creatures/titans/control_popup.h"

namespace Kelmar {

/// The Kelmar titan popup, which the heads-up display shows and hides as a whole.
class PopupActiveTitanKM : public titans::ControlPopup {
 public:
  static void Describe(engine::Class<PopupActiveTitanKM>& c);
  PopupActiveTitanKM() : ControlPopup(kKinds) {}

  /// Shows or hides the extra panel.
  void Hide() { Safe->SetActive(!Safe->IsActiveSelf()); }

  engine::Ref<engine::Object> Safe;

 private:
  static constexpr int kKinds = 8;
};

}  // namespace Kelmar
