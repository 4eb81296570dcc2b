#pragma once

#include "controls/menu_screen.h"

namespace engine {
class Value;
}

namespace Plovik {

/// The Plovik menu.
class MainScreen : public controls::MenuScreen {
 public:
  static void Describe(engine::Class<MainScreen>& c);

  void RateUsClick() override;
  void PlayClick() override;
  /// Whether the birth year is due: before the first load, and after ten minutes.
  bool checkNeedBirth() const;

  int playScene = 1;
};

/// A carousel of its object's children: all but the last are shown.
class RotateChildren : public engine::Component {
 public:
  static void Describe(engine::Class<RotateChildren>& c);
  /// Refuses a carousel without cards, which its buttons would have nothing to turn.
  static void Check(const RotateChildren& read, const engine::Value& map);

  void OnClickNext();
  void OnClickPre();

 private:
  void ShowAllButLast() const;
};

}  // namespace Plovik
