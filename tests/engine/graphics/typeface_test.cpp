#include "engine/graphics/typeface.h"

#include <filesystem>

#include "support/child_process.h"
#include "support/game_test.h"
#include "support/odd_files.h"

namespace {

namespace fs = std::filesystem;

fs::path InstalledFont(const char* fileName) {
  for (const fs::path& folder : engine::Typeface::InstalledFontFolders()) {
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
      if (entry.path().filename() == fileName) return entry.path();
    }
  }
  return {};
}

TEST(Typeface, AFontThatIsNotARegularFileOrIsTooLargeIsNamedAndPassedOver) {
  const fs::path fallback = InstalledFont("DejaVuSans-Bold.ttf");
  ASSERT_FALSE(fallback.empty());
  for (const FileToRefuse& odd : FilesToRefuse()) {
    SCOPED_TRACE(odd.kind);
    const harness::TemporaryFolder folder;
    const fs::path file = folder.Path() / "Quicksand-Bold.ttf";
    odd.make(file);
    // A link to a font is followed: fonts are often installed so.
    fs::create_symlink(fallback, folder.Path() / "DejaVuSans-Bold.ttf");
    // The child says by its exit code that the other font sets the type and the odd one was named once, and why.
    const std::optional<int> code = ExitCodeWithin(kOddFileSeconds, [&] {
      TestGame game;
      engine::Typeface typeface({folder.Path()});
      const std::vector<std::string>& warnings = game.Warnings();
      return typeface.Width("Tumbleyard") > 1 && warnings.size() == 1 &&
                     warnings[0].find(file.string() + ": " + odd.problem) != std::string::npos
                 ? 0
                 : 1;
    });
    EXPECT_EQ(code, 0);
  }
}

}  // namespace
