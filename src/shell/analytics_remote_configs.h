#pragma once

#include "engine/scene/component.h"

/// Fetches the remote values once, applies them to the advertising and the loader, and counts the days of play.
class AnalyticsRemoteConfigs : public engine::Component {
 public:
  void OnStart() override;

 private:
  void Apply();
  void CountDay();

  int retension = 0;
  int DayPlayTotal = 0;
};

/// Refreshes the remote values without reading them, and leads from the new-version dialog to the store.
class RemoteConfigFetcher : public engine::Component {
 public:
  static void Describe(engine::Class<RemoteConfigFetcher>& c);
  void OnStart() override;

  void UpdateClicked();

  bool featchNewVersion = true;
  engine::Ref<engine::Object> newVersionDialog;
};
