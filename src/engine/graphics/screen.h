#pragma once

#include <filesystem>
#include <functional>

#include "engine/graphics/pixel_buffer.h"

namespace engine {

class Painter;

/// Draws the world through the main camera, then the interface.
void DrawFrame(Painter& painter);

// These need no display, and throw `std::runtime_error` when they fail.

/// What `paint` draws on a black picture of that size.
PixelBuffer PaintOffscreen(Vec2 size, const std::function<void(Painter&)>& paint);
/// The frame as it looks now, at `ScreenSize`.
PixelBuffer CaptureFrame();
/// Draws the frame as the window would, and waits until the driver has finished it. For measuring.
void DrawFrameUnseen();
/// Makes the file's folder when it is missing. Only a regular file is written: anything else is refused, naming it.
void SavePng(const PixelBuffer& picture, const std::filesystem::path& file);

}  // namespace engine
