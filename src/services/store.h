#pragma once

#include <functional>
#include <optional>

namespace services {

struct UpdateInfo {
  bool updateAvailable = false;
};

/// The store that the game came from, and its pages on the web. A page without a configured address stays closed.
class Store {
 public:
  virtual ~Store() = default;

  /// Answers on the main loop, with none when the query failed.
  virtual void QueryUpdate(std::function<void(std::optional<UpdateInfo>)> done) = 0;
  /// Opens the game's page, with that rating chosen when one is given.
  virtual void OpenPage(std::optional<int> reviewStars = std::nullopt) = 0;
  virtual void OpenPolicy() = 0;
};

}  // namespace services
