#include "app/game_classes.h"

// Each of these is defined in its folder's list of classes.

void app::RegisterGameClasses([[maybe_unused]] engine::Registry& registry) {
  // The order is of no consequence.
}
