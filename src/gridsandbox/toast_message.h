#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/scene/template.h"

/// Short lines over the grid room or the start screen. Several can stand at once.
class ToastMessage : public Singleton<ToastMessage> {
 public:
  static void Describe(engine::Class<ToastMessage>& c);

  void Log(const std::string& message);

  engine::Template messagePrefap;
  engine::Ref<engine::Object> showTransform;
};
