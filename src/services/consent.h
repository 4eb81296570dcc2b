#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

/// Gathers the player's consent. Completions arrive on the main loop, with an error's message or none.
class Consent {
 public:
  using Completion = std::function<void(const std::optional<std::string>& error)>;

  virtual ~Consent() = default;

  /// Forgets the answer, for debugging.
  virtual void Reset() = 0;
  virtual void Update(const std::vector<std::string>& testDevices, Completion done) = 0;
  virtual void ShowFormIfRequired(Completion done) = 0;
  /// Takes the form away unanswered until the next run.
  virtual void Postpone() = 0;
  /// Whether the player refused, or gave an answer that can no longer be read and has not answered again.
  virtual bool IsRefused() const = 0;
};

}  // namespace services
