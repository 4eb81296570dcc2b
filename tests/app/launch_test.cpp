// A launch with a settings file that cannot be used stops, naming the file.

#include <sys/stat.h>

#include "engine/value.h"
#include "support/child_process.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;

TEST(Launch, RefusesASettingsFileThatIsAPipeWithoutWaitingForIt) {
  const TemporaryFolder folder;
  const fs::path pipe = folder.Path() / "settings.json";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  constexpr float kLaunchSeconds = 20;
  const std::optional<int> code = ExitCodeWithin(kLaunchSeconds, [&] {
    try {
      harness::Game game({.configFile = pipe, .echoLog = false});
    } catch (const engine::DataError& error) {
      return std::string_view(error.what()).find(pipe.string()) != std::string_view::npos ? 0 : 1;
    }
    return 1;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
