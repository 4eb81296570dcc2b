/*
 * Counts its object in and out under the name it had at the start, so renaming it later cannot
 * unbalance the count.
 */
#include "controls/plovik/counted_item.h"

#include "controls/plovik/item_bar_controller.h"

namespace Plovik {

void CountedItem::OnStart() {
  countedAs_ = object().name;
  ItemBarController::AddItem(countedAs_, 1);
}

void CountedItem::OnDestroy() { ItemBarController::AddItem(countedAs_, -1); }

}  // namespace Plovik
