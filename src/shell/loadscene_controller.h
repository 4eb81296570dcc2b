#pragma once

#include <memory>

#include "core/singleton.h"

namespace engine::ui {
class Slider;
}

/// The run's one scene loader. It also runs the start-up wait and counts play time.
class LoadsceneController : public Singleton<LoadsceneController> {
 public:
  static void Describe(engine::Class<LoadsceneController>& c);
  void OnStart() override;
  void OnFrame() override;

  /// Loads that scene behind the overlay; returns at once.
  void LoadScene(int targetSceneIndex);
  engine::Routine LoadSceneAsynce(int targetIndex);
  /// Drops the start-up sequence and any load, and takes the overlay away.
  void Abandon();

  void OnOpeAdsLoaded() { loadingOpen = false; }
  void OnOpenAdsClosed();
  void TrackEvent();
  void ShowPopupRate();

  engine::Ref<engine::ui::Slider> loadSli;
  /// How often the grid room was reloaded in this run.
  int reloadCount = 0;
  engine::Ref<engine::Object> loader;
  engine::Ref<engine::Object> RatePanel;
  bool isLoading = false;
  std::shared_ptr<engine::SceneLoad> Loader;
  float openAdsWaitingTime = 2;

 protected:
  void OnInitialize() override;

 private:
  static constexpr double _5min = 300;
  static constexpr double _2min = 120;

  engine::Routine LoadOpenAds();
  engine::Routine ListenToOpenAds();
  void StopListeningToOpenAds();

  bool loadingOpen = false;
  double timePlayGame = 0;
  double timeShowRate = 0;
  size_t sessionPlay = 0;
  bool endTrackTimePlay = false;
  bool IsShowRate = false;
  bool abandoned_ = false;
  engine::RoutineHandle openWait_;
};
