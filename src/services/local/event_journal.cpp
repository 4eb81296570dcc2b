/*
 * Writes analytics and attribution calls to a file of limited size, one JSON object to a line. The
 * two Local classes only shape their arguments into a map and pass it to Append of a shared
 * journal, which asks for permission, opens the file, rotates it when needed and writes. A file
 * error loses the entry and does not reach the caller.
 */
#include "services/local/event_journal.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/storage/regular_file.h"

namespace services {

using engine::Value;

EventJournal::EventJournal(std::filesystem::path file, std::function<bool()> mayRecord)
    : file_(std::move(file)), mayRecord_(std::move(mayRecord)) {}

void EventJournal::Append(const Value& entry) {
  // Asked for each entry, so a change of permission counts from the next one. Refused entries are
  // dropped, not kept for later.
  if (!mayRecord_()) return;
  const std::string line = entry.ToJson() + '\n';

  using engine::RegularFile;
  try {
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    RegularFile journal = RegularFile::ForWriting(file_, RegularFile::Writing::kAppend);
    // The new line counts too: with 262,100 bytes in the file, a line of 100 would pass 262,144,
    // so the file is rotated first.
    if (journal.Size() + line.size() > kMostBytes) {
      std::filesystem::rename(file_, std::filesystem::path(file_) += ".old");
      // The open journal belongs to the renamed file, so a new one must be opened before writing.
      journal = RegularFile::ForWriting(file_, RegularFile::Writing::kAppend);
    }
    journal.Write(line);
  } catch (const std::exception& failure) {
    // The flag is never cleared, so a lasting failure is logged once, not for each entry.
    if (!std::exchange(reportedFailure_, true))
      engine::LogWarning(fmt::format("Cannot record events: {}", failure.what()));
  }
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  Value::Map values;
  for (const Parameter& parameter : parameters) {
    values.emplace_back(parameter.name, std::visit([](const auto& value) { return Value(value); }, parameter.value));
  }
  journal_->Append(Value::Map{{"event", name}, {"parameters", values}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  journal_->Append(Value::Map{{"property", name}, {"value", value}});
}

void LocalAttribution::SendEvent(const std::string& token) { journal_->Append(Value::Map{{"token", token}}); }

void LocalAttribution::SendRevenue(const RevenueRecord& record) {
  journal_->Append(Value::Map{{"revenue", record.amount},
                              {"currency", record.currency},
                              {"source", record.source},
                              {"network", record.network},
                              {"unit", record.unit},
                              {"placement", record.placement}});
}

}  // namespace services
