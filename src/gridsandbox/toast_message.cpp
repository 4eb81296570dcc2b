/*
 * Shows a message by cloning a template under a fixed parent and writing into its text component;
 * each clone has its own half-second timer, so calls can overlap.
 */
#include "gridsandbox/toast_message.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace {
constexpr float kToastSeconds = 0.5F;
}

void ToastMessage::Describe(engine::Class<ToastMessage>& c) {
  c.Field("messagePrefap", &ToastMessage::messagePrefap)
      .Field("showTransform", &ToastMessage::showTransform)
      .Operation("Log", &ToastMessage::Log);
}

void ToastMessage::Log(const std::string& message) {
  const auto toast = engine::InstantiateUnder(messagePrefap, showTransform);
  toast->GetInTree<engine::ui::Text>()->text = message;
  toast->Destroy(kToastSeconds);
}
