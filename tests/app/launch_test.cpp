// A launch with a start scene or a settings file that cannot be used stops, naming the file, rather than going on
// into an empty world.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/value.h"
#include "support/changed_content.h"
#include "support/child_process.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The problem is text that the error must contain besides the path.
struct BrokenScene {
  const char* name;
  const char* contents;
  const char* problem;
};

class BrokenStartScene : public testing::TestWithParam<BrokenScene> {};

TEST_P(BrokenStartScene, StopsTheLaunchNamingTheFile) {
  const ChangedContent content("scenes/start.json", GetParam().contents);
  try {
    harness::Game game({.contentFolder = content.Path(), .echoLog = false});
    // Reached only if the launch went through; an exception of another type escapes the handler
    // and fails the test too.
    ADD_FAILURE() << "launched";
  } catch (const engine::DataError& error) {
    EXPECT_THAT(error.what(), HasSubstr("scenes/start.json"));
    EXPECT_THAT(error.what(), HasSubstr(GetParam().problem));
  }
}

// One scene is cut off in mid-object, one names a component class that does not exist, and one has
// a top-level key that is not known.
INSTANTIATE_TEST_SUITE_P(Scene, BrokenStartScene,
                         testing::Values(BrokenScene{"NoJson", R"({"objects": [{"name": "Camera")", "parse error"},
                                         BrokenScene{"UnknownClass",
                                                     R"({"objects": [{"components": {"Gearbox": {}}}]})", "Gearbox"},
                                         BrokenScene{"UnknownKey", R"({"objects": [], "lights": []})", "lights"}),
                         [](const auto& each) { return each.param.name; });

TEST(Launch, RefusesASettingsFileThatIsAPipeWithoutWaitingForIt) {
  const TemporaryFolder folder;
  const fs::path pipe = folder.Path() / "settings.json";
  // Opening a pipe to read blocks until someone opens it to write, which nobody does here, so the
  // launch runs under a time limit.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  constexpr float kLaunchSeconds = 20;
  const std::optional<int> code = ExitCodeWithin(kLaunchSeconds, [&] {
    try {
      harness::Game game({.configFile = pipe, .echoLog = false});
    } catch (const engine::DataError& error) {
      // Exit code 0 stands for the right error with the pipe's path in it; a launch that succeeds
      // ends in 1.
      return std::string_view(error.what()).find(pipe.string()) != std::string_view::npos ? 0 : 1;
    }
    return 1;
  });
  // An optional without a value does not equal 0 either.
  EXPECT_EQ(code, 0);
}

}  // namespace
