#pragma once

#include "core/singleton.h"
#include "engine/audio/sound.h"
#include "engine/scene/event.h"
#include "gridsandbox/item_object.h"

class ButtonClick;
class UISelectedButtton;

/// Owns the grid room's two phases, the coin wallet and the catalogue of items.
class GameManager : public Singleton<GameManager> {
 public:
  static constexpr const char* HAS_GIVE_COIN = "HAS_GIVE_COIN";
  static constexpr int kTabCount = 6;

  static void Describe(engine::Class<GameManager>& c);

  void OnStart() override;
  void OnFrame() override { TimePlayRoom += engine::FrameTime(); }

  /// False outside the grid room.
  static bool IsEditing() { return Exists() && Instance()->editMode; }
  /// The play phase: physics runs and actors act.
  void StartGame();
  /// The edit phase: everything stands still, and items can be moved.
  void StartEdit();
  void PlayPauseChange();
  /// The upgrade centre holds the room in the edit phase for as long as it is open.
  void OnUpgradeOpen();
  void OnUpgradeClosed();

  /// The wallet lives in the preferences alone.
  static int totalGold();
  /// False, and nothing changes, when the wallet holds less.
  bool TrySpend(int spendValue);
  void AddGold(int amout) { SetGold(totalGold() + amout); }
  /// Offers coins for watching a video.
  void AddCoinClick();
  /// Reloads the room; after the first few times, only for a video.
  void Reset();

  /// The items of a tab of the select bar; empty when there is no such tab.
  std::vector<ItemHandle> Catalogue(int tab) const;

  /// Both are indexed by a ragdoll's `characterIndex`.
  std::vector<engine::Sound> bodyHitClips;
  std::vector<engine::Template> bloodDripPrefaps;
  engine::Template bodypathExloision;
  std::vector<ItemHandle> characters;
  std::vector<ItemHandle> melees;
  std::vector<ItemHandle> rangeds;
  std::vector<ItemHandle> explosives;
  std::vector<ItemHandle> machines;
  std::vector<ItemHandle> animal;
  bool editMode = false;
  /// What a press on an `ItemDraging` cell picked up.
  ItemHandle currentClickedObect;
  int currentClickedLevel = 0;
  /// With the new total.
  engine::Event<int> OnUserGoldUpdated;
  engine::Event<> OnGameStarted;
  engine::Event<> OnGameStoped;
  engine::Ref<ButtonClick> addCoinScreenButton;
  engine::Ref<engine::Object> reloadVideoMark;
  engine::Ref<UISelectedButtton> playPauseButton;
  /// Seconds since the room was loaded.
  float TimePlayRoom = 0;

 private:
  void SetGold(int total);
  void SwitchPhase(bool play);

  bool isPaused = false;
};
