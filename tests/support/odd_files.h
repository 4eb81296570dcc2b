#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

/// What may stand where a file should be, for tests of each place that opens one. None of them may make the game
/// wait, read without end or write through to somewhere else.
struct OddFile {
  const char* kind;
  void (*make)(const std::filesystem::path& at);
  /// What a reader says of it: these lead to no file at all, the others to something that is not one.
  bool leadsNowhere;
};

inline const std::vector<OddFile>& OddFiles() {
  namespace fs = std::filesystem;
  static const std::vector<OddFile> odd{
      {"pipe", [](const fs::path& at) { mkfifo(at.c_str(), 0600); }, false},
      {"folder", [](const fs::path& at) { fs::create_directories(at / "kept"); }, false},
      {"link to a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, false},
      {"link loop", [](const fs::path& at) { fs::create_symlink(at.filename(), at); }, true},
      {"dangling link", [](const fs::path& at) { fs::create_symlink(at.filename().string() + ".absent", at); }, true},
  };
  return odd;
}

/// For a place that writes: the odd files, and a link to a regular file "elsewhere" beside it, which must be left
/// alone.
inline std::vector<OddFile> OddFilesToWrite() {
  std::vector<OddFile> odd = OddFiles();
  odd.push_back({"link to a file",
                 [](const std::filesystem::path& at) { std::filesystem::create_symlink("elsewhere", at); }, false});
  return odd;
}

/// What a reader names an odd file with.
inline const char* ReadProblem(const OddFile& odd) {
  return odd.leadsNowhere ? "cannot be read" : "not a regular file";
}

/// Long enough for a launch under sanitizers; what waits for a pipe or reads a device waits longer.
constexpr float kOddFileSeconds = 20;
