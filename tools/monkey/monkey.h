#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/ui/interface.h"
#include "harness/game.h"
#include "monkey/catalogue.h"
#include "monkey/dice.h"
#include "monkey/inspector.h"

namespace monkey {

struct MonkeyOptions {
  /// The scene that it plays, and comes back to soon after it has left.
  int scene = 0;
  uint64_t seed = 1;
  /// Whether it starts with everything unlocked. Otherwise it takes the save as it finds it.
  bool ownsEverything = true;
  /// Whether it draws a frame now and then, and changes the window's size.
  bool usesWindow = true;
  /// Hears of each move, and of each control, before it is made or pressed.
  std::function<void(const std::string&)> onMove;
};

/// Plays at random, by touches and keys, and inspects the game after every move. The same seeds give the same play.
class Monkey {
 public:
  /// Takes a game that has just been launched to the scene.
  Monkey(harness::Game& game, MonkeyOptions options);

  /// Plays for at least that long, and ends with the scene freshly loaded. Throws `Fault`.
  void Play(float seconds);
  /// One move. Throws `Fault`.
  void Move();

 private:
  // The moves.
  void PressAny();
  void Explore();
  void SpawnAndUse();
  void TapSomething();
  void DoubleTap();
  void Throw();
  void Swipe();
  void UseTwoFingers();
  void Drum();
  void Erase();
  void HoldKeys();
  void TurnWheel();
  void LoseFocus();
  void Resize();
  void Draw();
  void Watch();

  void Use(engine::Ref<engine::Object> item);
  /// Takes hold of what is at that pixel and swings it about; the finger stays down.
  void Swing(engine::Vec2 pixel);
  void Lift(int finger);
  void Type();
  void PressOneOf(const std::vector<engine::ui::Pressable>& controls);
  bool TryPress(const std::string& name);
  /// A tap, or for a slider, a stick or a pedal a longer touch.
  void Work(engine::Object& control, engine::Vec2 pixel);
  void ComeBack();
  void Say(const std::string& text) const;

  /// Prefers what has been chosen least.
  float Appeal(const std::string& name);
  engine::Vec2 AnyPixel();
  /// Where a body is that a finger can reach, or else any pixel.
  engine::Vec2 BodyPixel();
  engine::Vec2 SpawnPixel(const Ware& ware);

  harness::Game& game_;
  MonkeyOptions options_;
  Dice dice_;
  Inspector inspector_;
  std::map<std::string, int> timesChosen_;
  /// When the monkey was last in its scene, and when it last loaded it.
  double lastAtHome_ = 0;
  double lastLoad_ = 0;
};

}  // namespace monkey
