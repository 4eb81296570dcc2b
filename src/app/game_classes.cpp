#include "app/game_classes.h"

// Each of these is defined in its folder's list of classes.
void RegisterShellClasses(engine::Registry& r);

void app::RegisterGameClasses(engine::Registry& registry) {
  // The order is of no consequence.
  RegisterShellClasses(registry);
}
