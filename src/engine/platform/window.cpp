/*
 * Opens the window, turns SDL's events into input and drives the runtime in real time. Each turn
 * of the loop empties the event queue and fits the screen to the output. It then redraws if
 * paused, runs the frames that are due, or sleeps for a moment. Handling events first lets a frame
 * see the input that came before it. Mouse and finger positions go through the same conversion
 * into game pixels, whose y runs upwards.
 */
#include "engine/platform/window.h"

#include <chrono>
#include <stdexcept>

#include "engine/graphics/draw_target.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/screen.h"
#include "engine/input/feed.h"
#include "engine/platform/device.h"
#include "engine/platform/frame_pacer.h"
#include "engine/runtime.h"
#include "engine/storage/preferences.h"
#include "engine/value.h"

namespace engine {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
constexpr int kPausedRedrawMilliseconds = 250;
/// Keeps the ids of real fingers apart from the two that the mouse plays.
constexpr int kFirstFingerId = 2;
// SDL's finger ids have 64 bits; the remainder by this count fits an `int`, and with the offset
// the ids run from 2 to 1048577.
constexpr int kFingerIdCount = 1 << 20;

/// Without a display SDL falls back on a driver that shows nothing, which is only of use to one who asked for it.
bool HasDisplay(const SdlVideo& video) {
  if (!video.IsOpen()) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // The hint may also come from the environment variable `SDL_VIDEODRIVER`; either way the driver
  // was chosen on purpose.
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || (driver != "offscreen" && driver != "dummy");
}

SdlPtr<SDL_Window> OpenWindow(const SdlVideo& video, const std::string& title) {
  if (!HasDisplay(video)) throw std::runtime_error("there is no display to open a window on");
  // The click that gives the window the focus also arrives as a button event instead of being
  // swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Touch and mouse are fed separately, so SDL must not make up one from the other; a single tap
  // would otherwise arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             static_cast<int>(ScreenSize().x), static_cast<int>(ScreenSize().y),
                                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) ThrowSdlError("cannot open a window");
  SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);
  return window;
}

SdlPtr<SDL_Renderer> OpenRenderer(SDL_Window* window) {
  SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
  // Without vsync the game keeps its speed, because `FramePacer` counts time and not pictures
  // shown.
  if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) ThrowSdlError("cannot draw in the window");
  return renderer;
}

/// `share` runs from (0, 0) at the window's top left to (1, 1).
Vec2 ToScreen(Vec2 share) { return Vec2(share.x, 1 - share.y) * ScreenSize(); }

void FeedFinger(const SDL_TouchFingerEvent& finger) {
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.
  // The cast to unsigned comes first because a negative id would give a negative remainder. Finger
  // 5 becomes id 7.
  const int id = kFirstFingerId + static_cast<int>(static_cast<uint64_t>(finger.fingerId) % kFingerIdCount);
  const Vec2 pixel = ToScreen({finger.x, finger.y});
  if (finger.type == SDL_FINGERDOWN) return input::FeedTouchDown(id, pixel);
  // A lifted finger is moved once more before its release, so that the touch ends where the finger
  // really left.
  input::FeedTouchMove(id, pixel);
  if (finger.type == SDL_FINGERUP) input::FeedTouchUp(id);
}

}  // namespace

class Window::Impl {
 public:
  Impl(const std::string& title, const std::string& icon)
      : window_(OpenWindow(video_, title)), target_(OpenRenderer(window_.get())) {
    if (!icon.empty()) SDL_SetWindowIcon(window_.get(), ToSurface(Sprite::Named(icon).Pixels()).get());
    // Reached only when the window and its renderer exist; if either fails, the run's device
    // settings stay as they were.
    UseRealDevice();
    FitScreen();
  }

  void Run(Runtime& runtime) {
    FramePacer pacer;
    auto last = std::chrono::steady_clock::now();
    while (!QuitRequested()) {
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
      FitScreen();
      const auto now = std::chrono::steady_clock::now();
      // The exchange makes `now` the next starting point, so no time is lost between turns. While
      // paused, `last` still moves on but the pacer is not asked, so a long pause is not made up
      // afterwards.
      const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
      if (paused_) {
        Draw();
        // With a null pointer the event stays in the queue for `SDL_PollEvent` on the next turn.
        // Without one, the picture is redrawn about four times a second.
        SDL_WaitEventTimeout(nullptr, kPausedRedrawMilliseconds);
      } else if (const int due = pacer.FramesDue(elapsed.count()); due > 0) {
        // Only the last frame due is drawn: with 3 due, two run unseen and the third is shown.
        for (int i = 1; i < due; ++i) runtime.RunFrame();
        runtime.RunFrame([this] { Draw(); });
      } else {
        SDL_Delay(1);
      }
    }
  }

 private:
  void FitScreen() {
    Vec2 size = target_.OutputSize();
    const auto limit = static_cast<float>(Quality().maxScreenHeight);
    // Keeps the window's shape: an output of 1600 by 800 with a limit of 400 gives a screen of 800
    // by 400. A limit of 0 means none.
    if (limit > 0 && size.y > limit) size = {std::floor(size.x / size.y * limit), limit};
    if (size.x > 0 && size.y > 0 && size != ScreenSize()) SetScreenSize(size);
  }

  void Draw() {
    target_.Begin(ScreenSize(), DrawTarget::Pace::kLive);
    Painter painter(target_);
    DrawFrame(painter);
    target_.Present();
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return Quit();
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetPaused(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetPaused(false);
        return;
      case SDL_MOUSEMOTION:
        return input::FeedMouseMove(MousePixel(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return HandleButton(event.button);
      case SDL_MOUSEWHEEL:
        if (!paused_) input::FeedWheel(event.wheel.preciseY);
        return;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        return FeedFinger(event.tfinger);
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return HandleKey(event.key);
      case SDL_TEXTINPUT:
        return input::FeedText(event.text.text);
      default:
        return;
    }
  }

  void HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const bool down = event.state == SDL_PRESSED;
    if (down) SetPaused(false);  // Without a window manager, nothing hands the focus back.
    input::FeedMouseButton(event.button == SDL_BUTTON_LEFT ? input::MouseButton::kLeft : input::MouseButton::kRight,
                           down, MousePixel(event.x, event.y));
  }

  void HandleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.keysym.sym != SDLK_F11) {
      input::FeedKey(SDL_GetKeyName(event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym), down);
    } else if (down && event.repeat == 0) {
      // Repeats are filtered out above, so holding F11 switches once rather than back and forth.
      const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
      SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
  }

  void SetPaused(bool paused) {
    paused_ = paused;
    // Components hear of the pause before the save below, so preferences they set in `OnAppPause`
    // are written too.
    SetAppPaused(paused);
    if (!paused) return;
    input::FeedFocusLost();
    prefs::Save();  // No frame comes round to it while the game stands still.
  }

  Vec2 MousePixel(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // Mouse events use the window's units, not the output's pixels, so the share is taken of the
    // window's size. The half aims at the middle of a pixel: x = 639 in a width of 1280 gives
    // 639.5 / 1280.
    return ToScreen({(x + 0.5) / width, (y + 0.5) / height});
  }

  // The order of these members matters: video opens first, then the window, then the target with
  // its renderer. Destruction runs backwards, so the renderer goes before its window and video
  // goes last.
  SdlVideo video_;
  SdlPtr<SDL_Window> window_;
  DrawTarget target_;
  bool paused_ = false;
};

Window::Window(const std::string& title, const std::string& icon) : impl_(std::make_unique<Impl>(title, icon)) {}

// Defined here because `std::unique_ptr` needs the complete `Impl` to destroy it.
Window::~Window() = default;

void Window::Run(Runtime& runtime) { impl_->Run(runtime); }

}  // namespace engine
