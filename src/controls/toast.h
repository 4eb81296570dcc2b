#pragma once

#include <string>

#include "core/scene_service.h"

namespace engine::ui {
class Group;
class Text;
}  // namespace engine::ui

namespace controls {

/// One line over the sandbox that fades out within a second. A new message replaces the last.
class Toast : public core::SceneService<Toast> {
 public:
  static void Describe(engine::Class<Toast>& c);

  virtual void SendToastMessage(std::string message);

  engine::Ref<engine::Object> toastPanel;
  engine::Ref<engine::ui::Text> toastMessage;
  engine::Ref<engine::ui::Group> toastGroup;

 private:
  engine::Routine ShowMessage(std::string mes);

  engine::RoutineHandle process;
};

/// Shows the current sandbox's toast, when there is one.
void ShowToast(std::string message);

}  // namespace controls
