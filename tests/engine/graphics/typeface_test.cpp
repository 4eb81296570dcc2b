/*
 * Checks that a typeface passes over font files it cannot use, warns of them by path, and still
 * sets type while one usable font remains. Each test fills a temporary folder with files under two
 * font names and hands that folder to the constructor. Where a good font is left, the loading runs
 * in a child process that exits with 0 for success; where none is, it runs in the test itself,
 * which catches the exception.
 */
#include "engine/graphics/typeface.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "support/child_process.h"
#include "support/game_test.h"
#include "support/odd_files.h"

namespace {

namespace fs = std::filesystem;

// Searches the folders in their order, subfolders included, and returns the first file of that
// name, or an empty path if there is none. The error code keeps a folder that cannot be opened
// from throwing: the iterator then equals the end and the loop is skipped.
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
      // Operands of && are evaluated in order, so text is measured before the warnings are
      // counted. The width shows that a font was really loaded.
      return typeface.Width("Tumbleyard") > 1 && warnings.size() == 1 &&
                     warnings[0].find(file.string() + ": " + odd.problem) != std::string::npos
                 ? 0
                 : 1;
    });
    // An optional without a value is not equal to 0, so a child that gives no exit code fails the
    // test as well.
    EXPECT_EQ(code, 0);
  }
}

TEST(Typeface, AFileThatIsNotAFontIsNamedOnceAndPassedOver) {
  const fs::path font = InstalledFont("DejaVuSans-Bold.ttf");
  ASSERT_FALSE(font.empty());
  const auto cut = [&](size_t size) {
    std::ifstream whole(font, std::ios::binary);
    // The string has its full size before the read, because read() writes into existing characters
    // and does not grow it.
    std::string bytes(size, '\0');
    whole.read(bytes.data(), static_cast<std::streamsize>(size));
    return bytes;
  };
  // A fixed seed gives the same noise in every run, so a failure can be repeated.
  std::mt19937 generator(7);
  std::string noise(100'000, '\0');
  for (char& byte : noise) byte = static_cast<char>(generator());
  const std::pair<const char*, std::string> damaged[] = {{"empty", ""},
                                                         {"cut short", cut(12)},
                                                         {"cut in the tables", cut(2'000)},
                                                         {"cut in half", cut(350'000)},
                                                         {"noise", noise}};
  const auto set = [](const harness::TemporaryFolder& folder, const fs::path& file) {
    // The child says by its exit code that the other font sets the type and the damaged one was named once.
    return ExitCodeWithin(kOddFileSeconds, [&] {
      TestGame game;
      engine::Typeface typeface({folder.Path()});
      const std::vector<std::string>& warnings = game.Warnings();
      return typeface.Width("Tumbleyard") > 1 && typeface.Ascent("T", 20) > 5 && warnings.size() == 1 &&
                     warnings[0].find(file.string() + ": not a font") != std::string::npos
                 ? 0
                 : 1;
    });
  };
  for (const auto& [kind, bytes] : damaged) {
    SCOPED_TRACE(kind);
    const harness::TemporaryFolder folder;
    const fs::path file = folder.Path() / "Quicksand-Bold.ttf";
    std::ofstream(file, std::ios::binary) << bytes;
    fs::create_symlink(font, folder.Path() / "DejaVuSans-Bold.ttf");
    EXPECT_EQ(set(folder, file), 0);
  }
  {
    SCOPED_TRACE("link to another file");
    const harness::TemporaryFolder folder;
    std::ofstream(folder.Path() / "notes.txt") << "not a font";
    // The roles are swapped here: DejaVuSans-Bold.ttf is the bad font and Quicksand-Bold.ttf the
    // good one. The warning must name the link, not notes.txt behind it.
    const fs::path file = folder.Path() / "DejaVuSans-Bold.ttf";
    fs::create_symlink(folder.Path() / "notes.txt", file);
    fs::create_symlink(InstalledFont("Quicksand-Bold.ttf"), folder.Path() / "Quicksand-Bold.ttf");
    EXPECT_EQ(set(folder, file), 0);
  }
}

TEST(Typeface, WithNoFontThatCanBeUsedTheTypeIsRefusedNamingThem) {
  const harness::TemporaryFolder folder;
  for (const char* name : {"Quicksand-Bold.ttf", "DejaVuSans-Bold.ttf"}) std::ofstream(folder.Path() / name) << "x";
  TestGame game;
  try {
    engine::Typeface typeface({folder.Path()});
    // Reached only if the constructor did not throw.
    ADD_FAILURE() << "the type was set";
  } catch (const std::runtime_error& refusal) {
    for (const char* name : {"Quicksand-Bold.ttf", "DejaVuSans-Bold.ttf"}) {
      EXPECT_THAT(refusal.what(), testing::HasSubstr((folder.Path() / name).string()));
    }
  }
  // Besides being named in the exception, the two files have a warning each.
  EXPECT_EQ(game.Warnings().size(), 2U);
}

}  // namespace
