#include "engine/storage/regular_file.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/value.h"
#include "harness/temporary_folder.h"
#include "support/odd_files.h"

namespace {

/// A file, and a second name that it is given just after the next look at it, as another program could give it.
std::pair<std::string, std::string> nameAfterLook;

}  // namespace

// Stands in for the system's own, which it calls, to give the file a second name at the worst moment.
extern "C" int lstat(const char* __restrict path, struct stat* __restrict about) noexcept {
  using Look = int (*)(const char*, struct stat*);
  static const auto look = reinterpret_cast<Look>(dlsym(RTLD_NEXT, "lstat"));
  const int result = look(path, about);
  if (!nameAfterLook.first.empty() && nameAfterLook.first == path) {
    link(path, nameAfterLook.second.c_str());
    nameAfterLook = {};
  }
  return result;
}

namespace {

TEST(RegularFile, GivenASecondNameAfterTheFirstLookIsRefusedWithoutBeingEmptied) {
  const harness::TemporaryFolder folder;
  const auto file = folder.Path() / "file";
  const auto second = folder.Path() / "second";
  std::ofstream(file) << "kept";
  nameAfterLook = {file.string(), second.string()};
  EXPECT_THAT([&] { engine::RegularFile::ForWriting(file, engine::RegularFile::Writing::kReplace); },
              testing::ThrowsMessage<engine::DataError>(testing::HasSubstr("other names")));
  ASSERT_TRUE(std::filesystem::exists(second));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(std::ifstream(second).rdbuf()), {}), "kept");
}

TEST(RegularFile, IsReadIntoATextOfItsOwnSize) {
  const harness::TemporaryFolder folder;
  // About the size of a picture, of which hundreds are held at once; and one beyond any buffer.
  for (const size_t size : {1'500, 200'000}) {
    const auto file = folder.Path() / "picture.svg";
    std::string written(size, 'x');
    written.back() = 'y';
    std::ofstream(file, std::ios::binary) << written;
    const std::string read = engine::ReadRegularFile(file, engine::bounds::kPicture);
    EXPECT_EQ(read, written);
    EXPECT_EQ(read.capacity(), size);
  }
}

TEST(RegularFile, ThatSaysItIsEmptyIsReadToItsEnd) {
  // The kernel's own files give no size, but have contents.
  const std::string status = engine::ReadRegularFile("/proc/self/status", engine::bounds::kContent);
  EXPECT_NE(status.find("VmRSS"), std::string::npos);
  EXPECT_EQ(status.back(), '\n');
  EXPECT_EQ(status.capacity(), status.size());
}

TEST(RegularFile, LargerThanTheBoundOfItsKindIsRefusedByNameUnread) {
  namespace bounds = engine::bounds;
  const harness::TemporaryFolder folder;
  const auto file = folder.Path() / "large";
  for (const engine::SizeBound bound :
       {bounds::kSave, bounds::kSettings, bounds::kContent, bounds::kPicture, bounds::kSound, bounds::kFont}) {
    SCOPED_TRACE(bound.kind);
    std::ofstream{file};
    std::filesystem::resize_file(file, bound.mostBytes);
    EXPECT_EQ(engine::ReadRegularFile(file, bound).size(), bound.mostBytes);

    std::filesystem::resize_file(file, bound.mostBytes + 1);
    const uintmax_t before = BytesReadSoFar();
    EXPECT_THAT([&] { engine::ReadRegularFile(file, bound); },
                testing::ThrowsMessage<engine::DataError>(testing::AllOf(
                    testing::HasSubstr(file.string() + ": larger than the "), testing::HasSubstr(bound.kind))));
    EXPECT_LT(BytesReadSoFar() - before, bound.mostBytes);
  }
}

TEST(RegularFile, KeepsItsBoundWhenMoved) {
  const harness::TemporaryFolder folder;
  const auto file = folder.Path() / "file";
  std::ofstream(file) << "kept";
  engine::RegularFile moved = engine::RegularFile::ForReading(file, engine::bounds::kContent);
  engine::RegularFile opened(std::move(moved));
  EXPECT_EQ(opened.ReadAll(), "kept");
  moved = engine::RegularFile::ForReading(file, engine::bounds::kContent);
  opened = std::move(moved);
  EXPECT_EQ(opened.ReadAll(), "kept");
}

TEST(RegularFile, ThatGivesNoSizeIsRefusedAsItPassesItsBound) {
  // The kernel's own files say they are empty; this one is some hundreds of bytes long.
  const engine::SizeBound small{"a small file", 100};
  EXPECT_THAT([&] { engine::ReadRegularFile("/proc/self/status", small); },
              testing::ThrowsMessage<engine::DataError>(testing::HasSubstr("larger than the 100 bytes")));
}

}  // namespace
