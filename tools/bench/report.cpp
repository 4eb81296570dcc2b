/*
 * Prints the gathered rows as a Markdown table and gives the scenarios a check that throws, whose
 * claim must complete the sentence "it is not true that".
 */
#include "bench/report.h"

#include <fmt/core.h>

#include <stdexcept>

namespace bench {

void PrintSummary(const std::vector<Row>& rows) {
  fmt::print("\n| Work | Measured | Reference, same run | Target | Met |\n|---|---|---|---|---|\n");
  for (const Row& row : rows) {
    fmt::print("| {} | {} | {} | {} | {} |\n", row.work, row.measured, row.reference, row.target,
               row.met ? "yes" : "**no**");
  }
}

void Require(bool holds, const std::string& claim) {
  if (!holds) throw std::runtime_error("it is not true that " + claim);
}

}  // namespace bench
