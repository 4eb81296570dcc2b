#pragma once

namespace engine {
class Template;
}
namespace engine::ui {
class Frame;
}

namespace controls {

/// Fills a frame with a likeness of a template: an image for each of its visible sprites, fitted as a whole.
/// Thin hand-sized things are laid along the diagonal. A `portrait` fits only the upper part, and leaves the rest to a
/// clip.
void ComposeIcon(const engine::Template& source, engine::ui::Frame& frame, bool portrait);

}  // namespace controls
