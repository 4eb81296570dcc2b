#pragma once

#include <functional>
#include <string>

#include "engine/ui/text_field.h"

namespace shell {

/// A text field that takes digits alone, and tells when the typing begins.
class YearField : public engine::ui::TextField {
 public:
  static void Describe(engine::Class<YearField>& c);
  void OnClick(const engine::ui::Pointer& pointer) override;

  engine::Event<> onBeginEdit;

 protected:
  bool Accepts(const std::string& candidate) const override;
};

/// Asks for the year of birth, and confirms itself after ten seconds unless the player is changing the year.
class BirthYearPrompt : public engine::Component {
 public:
  static void Describe(engine::Class<BirthYearPrompt>& c);
  void OnEnable() override;
  void OnFrame() override;

  /// Confirming runs `action`.
  void Show(std::function<void()> action);
  void Next() { Step(1); }
  void Prev() { Step(-1); }
  void BeginEdit() { holding = true; }
  void OnEndEdit();
  void Confirm();

  /// The stored year.
  static std::string lastInput();

  engine::Ref<engine::ui::TextField> input;
  engine::Ref<engine::ui::Text> prev;
  engine::Ref<engine::ui::Text> next;

 protected:
  /// Called in every frame in which the prompt's clock runs.
  virtual void ShowClock(float /*seconds*/) {}
  virtual void ShowYearOnOpening() { ShowYear(); }
  void ShowNeighbours();

 private:
  void Step(int years);
  void ShowYear();

  bool tracking = false;
  bool holding = false;
  float autoNextDelta = 0;
  std::function<void()> nextAction;
};

}  // namespace shell

/// The start screen's prompt, whose confirm button follows a countdown.
class ChoiseDateOfBirth : public shell::BirthYearPrompt {
 public:
  static void Describe(engine::Class<ChoiseDateOfBirth>& c);

  /// This prompt has no policy page.
  void ShowPolicy() {}

  engine::Ref<engine::ui::Text> time;
  engine::Ref<engine::Object> confirmButton;

 protected:
  void ShowClock(float seconds) override;
};

namespace Plovik {

/// The prompt without a countdown. It leaves its field as it was, and links to the privacy policy.
class ChoiseDateOfBirth : public shell::BirthYearPrompt {
 public:
  static void Describe(engine::Class<ChoiseDateOfBirth>& c);

  void ShowPolicy();

 protected:
  void ShowYearOnOpening() override { ShowNeighbours(); }
};

}  // namespace Plovik
