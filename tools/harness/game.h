#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/interface.h"
#include "harness/temporary_folder.h"

namespace harness {

struct GameOptions {
  uint64_t seed = 1;
  /// Where saves go; a fresh temporary folder, removed afterwards, when empty.
  std::filesystem::path dataFolder;
  /// The content; the shipped one when empty.
  std::filesystem::path contentFolder;
  /// The services' settings; none when empty.
  std::filesystem::path configFile;
  std::optional<engine::Date> date;
  engine::Vec2 screenSize{1280, 720};
  /// The scene loaded at launch. With none the world is empty.
  std::optional<int> firstScene = 0;
  /// Whether log lines also go to standard error.
  bool echoLog = true;
};

/// A control that can be pressed, and its centre in pixels.
struct Control {
  std::string name;
  engine::Vec2 pixel;
};

/// The real game without a window, played from code: the driver, the play tests and the benchmark all use it.
/// Pixels count from the bottom left. What cannot be done throws `std::runtime_error`.
class Game {
 public:
  explicit Game(GameOptions options = {});
  ~Game();

  static bool HasScene(int index);
  /// Goes straight to that scene, past loading screens, advertisements and prompts, and runs one frame.
  void Load(int sceneIndex);
  void RunFrames(int count);
  /// Called after each frame from now on, in place of what was called before; none to stop.
  void AfterEachFrame(std::function<void()> observer) { afterEachFrame_ = std::move(observer); }
  void Wait(float seconds);
  /// Runs frames until `done()` holds; false when `seconds` pass first.
  bool WaitUntil(const std::function<bool()>& done, float seconds);

  /// Touches take effect with the next frame. Fingers are 0 and 1; one that is down already lifts first.
  void Down(int finger, engine::Vec2 pixel);
  void Move(int finger, engine::Vec2 pixel);
  void Up(int finger);
  /// A short touch.
  void Tap(engine::Vec2 pixel, int finger = 0);
  /// Moves a finger that is down in a straight line, over that many seconds of frames.
  void Glide(int finger, engine::Vec2 pixel, float seconds);
  /// A real tap on the control of that name, scrolled into view first; by finger 1 while finger 0 is down.
  /// Throws when it is hidden or covered.
  void Press(const std::string& name);
  /// Presses and releases one key by the engine's name ("Return", "Backspace", "Escape", "A"): it is down for a frame
  /// and up in the next. Throws for a name that no key has.
  void Key(const std::string& name);
  /// Types the characters to whatever has the keyboard, and runs a frame. Keys that do more than type go by `Key`.
  void Type(const std::string& text);

  /// A world point as pixels.
  engine::Vec2 Screen(engine::Vec2 world) const;
  std::vector<Control> Controls() const;
  std::vector<std::string> Texts() const;
  /// The same texts, where their letters lie in pixels, and whether something of another control hides part of them.
  std::vector<engine::ui::Writing> Writing() const;
  /// True when a visible text contains `text`.
  bool Shows(const std::string& text) const;

  engine::Ref<engine::Object> Spawn(const std::string& templateName, engine::Vec2 position, float angle = 0);
  /// Draws the current frame into a PNG file.
  void Shot(const std::filesystem::path& file);

  /// The errors and warnings logged so far.
  const std::vector<std::string>& Errors() const { return errors_; }
  const std::vector<std::string>& Warnings() const { return warnings_; }
  /// Hands over the errors and forgets them, for a test that provokes one.
  std::vector<std::string> TakeErrors();

  const std::filesystem::path& DataFolder() const { return options_.dataFolder; }
  /// Frames run so far and the real time that they took.
  int64_t Frames() const { return frames_; }
  double SimulateMilliseconds() const { return simulateMilliseconds_; }

  /// Ends the run, so that what the teardown logs can still be looked at.
  void Close();

 private:
  GameOptions options_;
  std::optional<TemporaryFolder> ownDataFolder_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  engine::Vec2 fingers_[2];
  bool down_[2] = {};
  int64_t frames_ = 0;
  double simulateMilliseconds_ = 0;
  std::unique_ptr<engine::Runtime> runtime_;
  std::function<void()> afterEachFrame_;
};

}  // namespace harness
