#pragma once

#include <vector>

#include "engine/scene/object.h"

// What everything that breaks does with its pieces.
namespace body {

/// Replaces the object by its two sides of the line through a world point. Gives nothing when the line misses it.
std::vector<engine::Ref<engine::Object>> CutAlong(engine::Object& source, engine::Vec2 position,
                                                  engine::Vec2 direction);

/// The diagonal below which a piece is not worth keeping.
inline constexpr float kCrumbSize = 0.2F;
/// Destroys a piece whose bounding box has a diagonal shorter than `size`, and says whether it did.
bool DiscardIfSmaller(engine::Object& piece, float size);

}  // namespace body
