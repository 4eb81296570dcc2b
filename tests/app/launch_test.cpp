// A launch with a start scene or a settings file that cannot be used stops, naming the file, rather than going on
// into an empty world.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "app/launch.h"
#include "engine/value.h"
#include "support/child_process.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Links every entry of `from` into `to`, but makes the folders on the way to `changed` anew, leaving it out.
void Mirror(const fs::path& from, const fs::path& to, const fs::path& changed) {
  fs::create_directories(to);
  const fs::path first = *changed.begin();
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path name = entry.path().filename();
    if (name != first) {
      fs::create_symlink(entry.path(), to / name);
    } else if (entry.is_directory()) {
      Mirror(entry.path(), to / name, changed.lexically_relative(first));
    }
  }
}

/// The shipped content, with one file written by the test.
class ChangedContent {
 public:
  ChangedContent(const fs::path& changed, std::string_view contents) {
    Mirror(app::ContentFolder(), folder_.Path(), changed);
    std::ofstream(folder_.Path() / changed) << contents;
  }
  const fs::path& Path() const { return folder_.Path(); }

 private:
  TemporaryFolder folder_;
};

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
    ADD_FAILURE() << "launched";
  } catch (const engine::DataError& error) {
    EXPECT_THAT(error.what(), HasSubstr("scenes/start.json"));
    EXPECT_THAT(error.what(), HasSubstr(GetParam().problem));
  }
}

INSTANTIATE_TEST_SUITE_P(Scene, BrokenStartScene,
                         testing::Values(BrokenScene{"NoJson", R"({"objects": [{"name": "Camera")", "parse error"},
                                         BrokenScene{"UnknownClass",
                                                     R"({"objects": [{"components": {"Gearbox": {}}}]})", "Gearbox"},
                                         BrokenScene{"UnknownKey", R"({"objects": [], "lights": []})", "lights"}),
                         [](const auto& each) { return each.param.name; });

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
