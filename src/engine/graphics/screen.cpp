/*
 * Composes a frame from the world and the interface, and can draw it without a window on show. The
 * offscreen paths share one `Offscreen`, fetched through `PerRun`, whose target each call begins
 * anew at the size it needs. `PaintOffscreen` reads the result back as pixels, while
 * `DrawFrameUnseen` only finishes the drawing. `SavePng` writes such pixels to disk.
 */
#include "engine/graphics/screen.h"

#include <SDL_image.h>

#include "engine/graphics/draw_target.h"
#include "engine/graphics/world_drawing.h"
#include "engine/per_run.h"
#include "engine/runtime.h"
#include "engine/storage/regular_file.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

/// Draws without a display: through OpenGL ES where there is a driver, and else with SDL's own, coarser renderer.
class Offscreen {
 public:
  Offscreen() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The video driver is picked while the subsystem opens, so this hint has to come before
    // `video_` is made.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    video_.emplace();
    if (video_->IsOpen()) window_.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));

    SdlPtr<SDL_Renderer> renderer;
    if (window_) renderer.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    // Reached when the video, the window or the accelerated renderer failed. The software renderer
    // needs only a surface to draw on, no video subsystem.
    if (!renderer) {
      surface_ = MakeSurface(1, 1);
      renderer.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    }
    if (!renderer) ThrowSdlError("cannot draw");
    target_.emplace(std::move(renderer));
  }

  DrawTarget& Target() { return *target_; }

 private:
  // Members are destroyed from the last to the first: the target that took over the renderer goes
  // before the surface or window it draws on, and the video subsystem closes last.
  std::optional<SdlVideo> video_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Surface> surface_;
  std::optional<DrawTarget> target_;
};

}  // namespace

void DrawFrame(Painter& painter) {
  DrawWorld(painter);
  ui::Draw(painter);
}

PixelBuffer PaintOffscreen(Vec2 size, const std::function<void(Painter&)>& paint) {
  DrawTarget& target = PerRun<Offscreen>().Target();
  target.Begin(size, DrawTarget::Pace::kStill);
  Painter painter(target);
  paint(painter);
  return target.Read();
}

PixelBuffer CaptureFrame() { return PaintOffscreen(ScreenSize(), DrawFrame); }

void DrawFrameUnseen() {
  DrawTarget& target = PerRun<Offscreen>().Target();
  target.Begin(ScreenSize(), DrawTarget::Pace::kLive);
  Painter painter(target);
  DrawFrame(painter);
  target.Finish();
}

void SavePng(const PixelBuffer& picture, const std::filesystem::path& file) {
  // A bare file name has no parent, and an empty path is no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const auto surface = ToSurface(picture);
  SDL_RWops* stream = RegularFile::ForWriting(file, RegularFile::Writing::kReplace).ToSdlStream();
  // The 1 makes SDL_image close the stream, so it is not closed here.
  if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0) ThrowSdlError("cannot write " + file.string());
}

}  // namespace engine
