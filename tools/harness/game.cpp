/*
 * Runs the whole game without a player: it starts the engine, feeds it touches, keys and text, and
 * advances it frame by frame. Input is only queued by the feed calls, so the gestures here run
 * frames after it to let it take effect. The engine's log goes through one sink that belongs to
 * the living `Game`, which gathers errors and warnings for the caller.
 */
#include "harness/game.h"

#include <fmt/core.h>

#include <chrono>

#include "app/launch.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/feed.h"
#include "engine/log.h"
#include "engine/scene/content.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/interface.h"

namespace harness {
namespace {

using engine::Vec2;

constexpr int kTapFrames = 2;
/// One with the key down and one with it up, since a press and a release never share a frame.
constexpr int kKeyFrames = 2;

// Rounds to the nearest frame, so a time below half a frame gives none.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / engine::kFrameSeconds)); }

void CheckFinger(int finger) {
  if (finger != 0 && finger != 1) throw std::runtime_error("fingers are 0 and 1");
}

}  // namespace

Game::Game(GameOptions options) : options_(std::move(options)) {
  if (options_.dataFolder.empty()) options_.dataFolder = ownDataFolder_.emplace().Path();
  if (options_.contentFolder.empty()) options_.contentFolder = app::ContentFolder();
  // Set before the runtime exists, so that errors during startup are gathered too. The sink holds
  // `this`, hence `Close` has to take it away before the object goes.
  engine::SetLogSink([this](engine::LogLevel level, std::string_view message) {
    // Indexed by the level's number, so the order must match `LogLevel`.
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    if (level == engine::LogLevel::kError) errors_.emplace_back(message);
    if (level == engine::LogLevel::kWarning) warnings_.emplace_back(message);
    if (options_.echoLog) fmt::print(stderr, "{}: {}\n", kLabels[static_cast<int>(level)], message);
  });
  try {
    runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentFolder = options_.contentFolder,
                                                                        .dataFolder = options_.dataFolder,
                                                                        .seed = options_.seed,
                                                                        .screenSize = options_.screenSize,
                                                                        .date = options_.date});
    app::Launch(options_.configFile);
    if (options_.firstScene) engine::LoadFirstScene(*options_.firstScene);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the sink would be left pointing at a
    // dead object.
    Close();
    throw;
  }
}

Game::~Game() { Close(); }

void Game::Close() {
  // The runtime goes first, while the sink can still record what it logs on its way out. A second
  // call does no harm, which matters as the destructor calls this again after an explicit `Close`.
  runtime_.reset();
  engine::SetLogSink({});
}

bool Game::HasScene(int index) {
  return index >= 0 && index < std::ssize(engine::ContentJson("data", "scenes").AsList());
}

void Game::Load(int sceneIndex) {
  if (!HasScene(sceneIndex)) throw std::runtime_error(fmt::format("there is no scene {}", sceneIndex));
  app::SkipToScene(sceneIndex);
  RunFrames(1);
}

void Game::RunFrames(int count) {
  const auto start = std::chrono::steady_clock::now();
  // `frames_` grows after the callback, which therefore sees the number of frames before the
  // current one. The callback's time is part of the measured total.
  for (int i = 0; i < count; ++i, ++frames_) {
    runtime_->RunFrame();
    if (afterEachFrame_) afterEachFrame_();
  }
  simulateMilliseconds_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Game::Wait(float seconds) { RunFrames(FramesIn(seconds)); }

bool Game::WaitUntil(const std::function<bool()>& done, float seconds) {
  // Asks before the first frame and again after the last: three frames allow four checks, and a
  // time of zero still allows one.
  for (int left = FramesIn(seconds); !done(); --left) {
    if (left <= 0) return false;
    RunFrames(1);
  }
  return true;
}

void Game::Down(int finger, Vec2 pixel) {
  // Ends a touch that is still held, so that a new one begins. It also checks the finger before
  // the arrays below are indexed.
  Up(finger);
  down_[finger] = true;
  fingers_[finger] = pixel;
  engine::input::FeedTouchDown(finger, pixel);
}

void Game::Move(int finger, Vec2 pixel) {
  CheckFinger(finger);
  // Remembered even for a finger that is up, as the place where `Glide` starts.
  fingers_[finger] = pixel;
  engine::input::FeedTouchMove(finger, pixel);
}

void Game::Up(int finger) {
  CheckFinger(finger);
  down_[finger] = false;
  engine::input::FeedTouchUp(finger);
}

void Game::Tap(Vec2 pixel, int finger) {
  Down(finger, pixel);
  RunFrames(kTapFrames);
  Up(finger);
  RunFrames(kTapFrames);
}

void Game::Glide(int finger, Vec2 pixel, float seconds) {
  CheckFinger(finger);
  const Vec2 from = fingers_[finger];
  // At least one frame, so the finger arrives even when the time is zero. Over four frames from 0
  // to 100 it stops at 25, 50, 75 and exactly 100.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int i = 1; i <= frames; ++i) {
    Move(finger, engine::Lerp(from, pixel, static_cast<float>(i) / static_cast<float>(frames)));
    RunFrames(1);
  }
}

void Game::Press(const std::string& name) {
  for (const engine::ui::Pressable& control : engine::ui::Pressables()) {
    if (control.object->name != name) continue;
    // Several controls may share a name; the first that can be revealed is tapped. If finger 0 is
    // held, finger 1 taps, because `Down` would lift the held one.
    if (const std::optional<Vec2> pixel = engine::ui::Reveal(*control.object)) return Tap(*pixel, down_[0] ? 1 : 0);
  }
  throw std::runtime_error("no control named \"" + name + "\" can be pressed: it is missing, hidden or covered");
}

void Game::Key(const std::string& name) {
  if (!engine::input::IsKeyName(name)) throw std::runtime_error("no key is named \"" + name + "\"");
  engine::input::FeedKey(name, true);
  engine::input::FeedKey(name, false);
  RunFrames(kKeyFrames);
}

void Game::Type(const std::string& text) {
  constexpr unsigned char kFirstPrintable = 0x20;
  constexpr unsigned char kDelete = 0x7f;
  for (const char byte : text) {
    // Without the cast, bytes above 0x7f could be negative and be taken for control characters.
    // All bytes are checked before any is fed, so refused text types nothing.
    const auto code = static_cast<unsigned char>(byte);
    if (code < kFirstPrintable || code == kDelete) throw std::runtime_error("only characters can be typed; use key");
  }
  engine::input::FeedText(text);
  RunFrames(1);
}

std::vector<Control> Game::Controls() const {
  std::vector<Control> controls;
  for (const auto& [object, pixel] : engine::ui::Pressables()) controls.push_back({object->name, pixel});
  return controls;
}

std::vector<std::string> Game::Texts() const { return engine::ui::VisibleTexts(); }
std::vector<engine::ui::Writing> Game::Writing() const { return engine::ui::VisibleWriting(); }

bool Game::Shows(const std::string& text) const {
  return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

Vec2 Game::Screen(Vec2 world) const { return engine::WorldToScreen(world); }

void Game::Shot(const std::filesystem::path& file) { engine::SavePng(engine::CaptureFrame(), file); }

engine::Ref<engine::Object> Game::Spawn(const std::string& templateName, Vec2 position, float angle) {
  return engine::Instantiate(engine::Template::Named(templateName), position, angle);
}

// Leaves the list empty, so later checks see only new errors.
std::vector<std::string> Game::TakeErrors() { return std::exchange(errors_, {}); }

}  // namespace harness
