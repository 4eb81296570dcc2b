#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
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

/// Makes a file larger than any kind of file the game reads may be, without taking room on the disk.
inline void MakeOversized(const std::filesystem::path& at) {
  constexpr uintmax_t kBytes = uintmax_t{64} << 20;
  std::ofstream{at};
  std::filesystem::resize_file(at, kBytes);
}

/// What a reader names a file too large for its kind with, after the file's name.
constexpr const char* kOversizedProblem = "larger than the";

/// The bytes that this process has read so far, from files and all: a file that was read whole adds its size.
inline uintmax_t BytesReadSoFar() {
  std::ifstream counts("/proc/self/io");
  std::string name;
  uintmax_t bytes = 0;
  while (counts >> name >> bytes && name != "rchar:") {
  }
  return bytes;
}

/// For a place that reads: the odd files, and one too large for any kind, each with what a reader names it with.
struct FileToRefuse {
  const char* kind;
  void (*make)(const std::filesystem::path& at);
  const char* problem;
};

inline std::vector<FileToRefuse> FilesToRefuse() {
  std::vector<FileToRefuse> refused;
  for (const OddFile& odd : OddFiles()) refused.push_back({odd.kind, odd.make, ReadProblem(odd)});
  refused.push_back({"file too large", MakeOversized, kOversizedProblem});
  return refused;
}

/// Long enough for a launch under sanitizers; what waits for a pipe or reads a device waits longer.
constexpr float kOddFileSeconds = 20;
