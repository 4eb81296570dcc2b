#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bench {

/// One line of the summary.
struct Row {
  std::string work;
  std::string measured;
  /// What the figure is to be compared with, from the same run.
  std::string reference;
  std::string target;
  bool met = false;
};

/// Prints a Markdown table.
void PrintSummary(const std::vector<Row>& rows);

/// Throws unless the scenario is what it claims to be.
void Require(bool holds, const std::string& claim);

/// The real time that `work` takes.
template <class Work>
double Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
