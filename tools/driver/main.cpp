/*
 * Reads commands from a file or standard input, feeds them line by line to a `Driver`, and writes
 * each answer as JSON to standard output. A failed command does not stop the script, but it makes
 * the exit code 1, as does any error the game logged.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <iostream>

#include "app/size_option.h"
#include "driver/driver.h"

namespace {

engine::Date ParseDate(const std::string& text) {
  engine::Date date;
  char rest = 0;
  // The trailing `%c` catches anything after the day: the count is then 4 and the text is refused.
  const bool read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &rest) == 3;
  // Refuses days that the calendar lacks, such as the 30th of February.
  if (!read || !(std::chrono::year(date.year) / date.month / date.day).ok()) {
    throw CLI::ValidationError("--date", "expected YYYY-MM-DD");
  }
  return date;
}

/// True when every command succeeded and nothing logged an error.
bool Play(const harness::GameOptions& options, std::istream& script) {
  harness::Game game(options);
  harness::Driver driver(game);
  bool allOk = true;
  for (std::string line; std::getline(script, line);) {
    const engine::Value answer = driver.Execute(line);
    if (answer.IsNull()) continue;
    allOk = allOk && answer.At("ok").AsBool();
    // `endl` flushes, so a program on the other end of a pipe gets each answer before it sends the
    // next command.
    std::cout << answer.ToJson() << std::endl;
  }
  // Closed before the errors are read, so that those logged during shutdown count as well.
  game.Close();
  return allOk && game.Errors().empty();
}

}  // namespace

int main(int argc, char** argv) {
  harness::GameOptions options;
  std::string scriptFile;
  CLI::App app("Plays Tumbleyard without a window, one command a line. See docs/driver.md.");
  app.add_option("--seed", options.seed, "Seed of all randomness");
  app.add_option("--data", options.dataFolder, "Folder for saves (default: a temporary one)");
  app.add_option("--config", options.configFile, "The services' settings");
  app.add_option_function<std::string>(
      "--date", [&](const std::string& text) { options.date = ParseDate(text); }, "Today, as YYYY-MM-DD");
  app::AddSizeOption(app, options.screenSize);
  app.add_option("script", scriptFile, "Commands (default: standard input)")->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  try {
    std::ifstream file(scriptFile);
    return Play(options, scriptFile.empty() ? std::cin : file) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
