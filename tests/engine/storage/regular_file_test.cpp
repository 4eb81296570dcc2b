#include "engine/storage/regular_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "harness/temporary_folder.h"

namespace {

TEST(RegularFile, IsReadIntoATextOfItsOwnSize) {
  const harness::TemporaryFolder folder;
  // About the size of a picture, of which hundreds are held at once; and one beyond any buffer.
  for (const size_t size : {1'500, 200'000}) {
    const auto file = folder.Path() / "picture.svg";
    std::string written(size, 'x');
    written.back() = 'y';
    std::ofstream(file, std::ios::binary) << written;
    const std::string read = engine::ReadRegularFile(file);
    EXPECT_EQ(read, written);
    EXPECT_EQ(read.capacity(), size);
  }
}

TEST(RegularFile, ThatSaysItIsEmptyIsReadToItsEnd) {
  // The kernel's own files give no size, but have contents.
  const std::string status = engine::ReadRegularFile("/proc/self/status");
  EXPECT_NE(status.find("VmRSS"), std::string::npos);
  EXPECT_EQ(status.back(), '\n');
  EXPECT_EQ(status.capacity(), status.size());
}

}  // namespace
