#pragma once

#include <functional>
#include <string>

namespace services {

enum class FetchStatus { kSuccess, kFailure, kPending };

/// Values that tune the game from outside. Completions arrive on the main loop.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  /// Fetches afresh, whatever is cached.
  virtual void Fetch(std::function<void(FetchStatus)> done) = 0;
  /// Makes the fetched values the ones that are read.
  virtual void Activate(std::function<void()> done) = 0;
  /// Empty, and false, for a missing key.
  virtual std::string Text(std::string_view key) const = 0;
  virtual bool Flag(std::string_view key) const = 0;
};

}  // namespace services
