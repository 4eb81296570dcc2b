#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"
#include "services/ad_format.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace services {

struct Simulation;

/// What a house impression is said to earn, so that revenue reports have something to carry.
inline constexpr double kHouseRevenue = 0.001;

/// The error code that a load of that format meets, or none.
std::optional<std::string> LoadError(const Simulation& simulate, AdFormat format);

/// A full-screen advertisement for the game itself. Only one is up at a time, and it outlasts scene loads. Its canvas
/// covers the game, so no touch of it reaches what lies below. Only a touch that began after it was first drawn can
/// close it or follow it: the click that brings the window back may open one, and must not also dismiss it unseen.
class HouseCard : public engine::Component, public engine::ui::PointerHandler {
 public:
  static void Describe(engine::Class<HouseCard>& c);

  static engine::Ref<HouseCard> Open(AdFormat format);
  /// The card that is up, or none.
  static engine::Ref<HouseCard> Current();

  void OnFrame() override;
  void OnRelease(const engine::ui::Pointer& pointer) override;

  /// The player followed its call to action, which leads back to the game.
  void Click();
  /// Ends it as if its time had run out.
  void Complete();
  void Close();

  /// How long it stays by itself; 0 for until it is closed.
  float seconds = 0;
  /// A touch anywhere on it but its buttons closes it, when the finger lifts; not when the touch is cancelled.
  bool closeOnTouch = false;
  engine::Ref<engine::ui::Text> countdown;
  engine::Ref<engine::ui::Image> progress;

  engine::Event<> clicked;
  engine::Event<> completed;
  engine::Event<> closed;

 private:
  engine::Routine IgnoreEarlierFingers();

  double openedAt_ = 0;
};

/// The strip at the bottom centre. Touches pass through it.
class HouseBanner {
 public:
  HouseBanner() = default;
  HouseBanner(const HouseBanner&) = delete;
  HouseBanner& operator=(const HouseBanner&) = delete;
  ~HouseBanner();

  /// It is seen once it has loaded, unless it was hidden.
  void Load(engine::Vec2 size);
  void SetVisible(bool visible);

 private:
  engine::Ref<engine::Object> view_;
  bool visible_ = true;
};

}  // namespace services
