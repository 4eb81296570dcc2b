#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Plovik {

/// Counts its object toward the item bar's limit. For props: weapons and creatures count themselves.
class CountedItem : public engine::Component {
 public:
  void OnStart() override;
  void OnDestroy() override;

 private:
  /// Empty until it has been counted.
  std::string countedAs_;
};

}  // namespace Plovik
