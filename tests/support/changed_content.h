#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "app/launch.h"
#include "harness/temporary_folder.h"

/// The shipped content, but for one file that the test writes, for a launch with `GameOptions::contentFolder`.
class ChangedContent {
 public:
  ChangedContent(const std::filesystem::path& changed, std::string_view contents) {
    Mirror(app::ContentFolder(), folder_.Path(), changed);
    std::ofstream(folder_.Path() / changed) << contents;
  }
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  /// Links every entry of `from` into `to`, but makes the folders on the way to `changed` anew, leaving it out.
  static void Mirror(const std::filesystem::path& from, const std::filesystem::path& to,
                     const std::filesystem::path& changed) {
    namespace fs = std::filesystem;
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

  harness::TemporaryFolder folder_;
};
