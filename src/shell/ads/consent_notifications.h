#pragma once

#include <string>

#include "engine/scene/component.h"

/// Has the consent service ask the player at start-up. Advertising does not wait for the answer.
class ConsentNotifications : public engine::Component {
 public:
  static void Describe(engine::Class<ConsentNotifications>& c);
  void OnStart() override;

  /// Asks again at every start, as the test device.
  bool debug = false;
  /// The settings' test device serves while this is empty.
  std::string testID;
};
