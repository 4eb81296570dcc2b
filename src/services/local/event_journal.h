#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/value.h"
#include "services/analytics.h"
#include "services/attribution.h"

namespace services {

/// A file of JSON lines. When it is full it becomes the one older file beside it, so both stay bounded.
class EventJournal {
 public:
  static constexpr const char* kFileName = "events.jsonl";
  static constexpr uintmax_t kMostBytes = 256 * 1024;

  /// Nothing is written while `mayRecord` says no.
  EventJournal(std::filesystem::path file, std::function<bool()> mayRecord);

  void Append(const engine::Value& entry);

 private:
  std::filesystem::path file_;
  std::function<bool()> mayRecord_;
  bool reportedFailure_ = false;
};

/// Analytics that go no further than the journal.
class LocalAnalytics : public Analytics {
 public:
  explicit LocalAnalytics(std::shared_ptr<EventJournal> journal) : journal_(std::move(journal)) {}
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  std::shared_ptr<EventJournal> journal_;
};

/// Attribution that goes no further than the journal.
class LocalAttribution : public Attribution {
 public:
  explicit LocalAttribution(std::shared_ptr<EventJournal> journal) : journal_(std::move(journal)) {}
  void SendEvent(const std::string& token) override;
  void SendRevenue(const RevenueRecord& record) override;

 private:
  std::shared_ptr<EventJournal> journal_;
};

}  // namespace services
