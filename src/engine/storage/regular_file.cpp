#include "engine/storage/regular_file.h"

#include <SDL_error.h>
#include <SDL_rwops.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/value.h"

namespace engine {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view problem) {
  throw DataError(file.string() + ": " + std::string(problem));
}

std::string Failure(std::string_view doing) { return std::string(doing) + ": " + std::strerror(errno); }

/// Why a file of these particulars is not written, or none when it may be.
std::string_view Oddity(const struct stat& about) {
  if (S_ISLNK(about.st_mode)) return "a link, not a regular file";
  if (!S_ISREG(about.st_mode)) return "not a regular file";
  // Writing to one name of a file with several would change the others as well.
  if (about.st_nlink > 1) return "a regular file with other names, not written through";
  return {};
}

}  // namespace

RegularFile RegularFile::ForReading(const std::filesystem::path& file, SizeBound bound) {
  // Without blocking, opening a pipe returns at once, and what was opened is looked at before anything is read.
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) Refuse(file, Failure("cannot be read"));
  RegularFile opened(file, descriptor, false, bound);
  struct stat about {};
  if (fstat(descriptor, &about) != 0) opened.Fail(Failure("cannot be read"));
  if (!S_ISREG(about.st_mode)) opened.Fail("not a regular file");
  if (static_cast<uintmax_t>(about.st_size) > bound.mostBytes) opened.FailAsTooLarge();
  return opened;
}

RegularFile RegularFile::ForWriting(const std::filesystem::path& file, Writing how) {
  // What stands there is looked at first, so that nothing odd is even opened; the second look, at what was opened,
  // catches one put there in between.
  struct stat about {};
  if (lstat(file.c_str(), &about) == 0 && !Oddity(about).empty()) Refuse(file, Oddity(about));
  // It is emptied only once what was opened has passed the second look, as another name given to the file in between
  // would be emptied with it.
  constexpr mode_t kReadWriteForAll = 0666;  // less the user's mask
  const int flags =
      O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (how == Writing::kAppend ? O_APPEND : 0);
  const int descriptor = open(file.c_str(), flags, kReadWriteForAll);
  if (descriptor < 0) Refuse(file, Failure("cannot be written"));
  RegularFile opened(file, descriptor, true);
  if (fstat(descriptor, &about) != 0) opened.Fail(Failure("cannot be written"));
  if (!Oddity(about).empty()) opened.Fail(Oddity(about));
  if (how == Writing::kReplace && ftruncate(descriptor, 0) != 0) opened.Fail(Failure("cannot be written"));
  return opened;
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : file_(std::move(other.file_)),
      descriptor_(std::exchange(other.descriptor_, -1)),
      writing_(other.writing_),
      bound_(other.bound_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    file_ = std::move(other.file_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    writing_ = other.writing_;
    bound_ = other.bound_;
  }
  return *this;
}

RegularFile::~RegularFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

uintmax_t RegularFile::Size() const {
  struct stat about {};
  if (fstat(descriptor_, &about) != 0) Fail(Failure("cannot be looked at"));
  return static_cast<uintmax_t>(about.st_size);
}

std::string RegularFile::ReadAll() {
  // Read into a text of the size the file has now, which keeps no spare room. A file that grows meanwhile is read on
  // through a small buffer, and one that shrinks ends early; either way the text is trimmed to what was read.
  if (Size() > bound_.mostBytes) FailAsTooLarge();
  std::string contents(Size(), '\0');
  size_t had = 0;
  constexpr size_t kOverflow = 4096;
  std::array<char, kOverflow> more{};
  for (;;) {
    const bool inPlace = had < contents.size();
    const ssize_t got = inPlace ? read(descriptor_, contents.data() + had, contents.size() - had)
                                : read(descriptor_, more.data(), more.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail(Failure("cannot be read"));
    if (got == 0) break;
    if (inPlace) {
      had += static_cast<size_t>(got);
    } else {
      contents.append(more.data(), static_cast<size_t>(got));
      had = contents.size();
      if (had > bound_.mostBytes) FailAsTooLarge();
    }
  }
  contents.resize(had);
  if (contents.capacity() > had) contents.shrink_to_fit();
  return contents;
}

void RegularFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = write(descriptor_, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) Fail(Failure("cannot be written"));
    bytes.remove_prefix(static_cast<size_t>(put));
  }
}

void RegularFile::Sync() {
  if (fsync(descriptor_) != 0) Fail(Failure("cannot be written"));
}

SDL_RWops* RegularFile::ToSdlStream() && {
  FILE* stream = fdopen(descriptor_, writing_ ? "wb" : "rb");
  if (stream == nullptr) Fail(Failure(writing_ ? "cannot be written" : "cannot be read"));
  descriptor_ = -1;
  SDL_RWops* handed = SDL_RWFromFP(stream, SDL_TRUE);
  if (handed == nullptr) {
    std::fclose(stream);
    Fail(SDL_GetError());
  }
  return handed;
}

void RegularFile::Fail(std::string_view problem) const { Refuse(file_, problem); }

void RegularFile::FailAsTooLarge() const {
  Fail(fmt::format("larger than the {} bytes that {} may have; not read", bound_.mostBytes, bound_.kind));
}

std::string ReadRegularFile(const std::filesystem::path& file, SizeBound bound) {
  return RegularFile::ForReading(file, bound).ReadAll();
}

bool IsOddEntry(const std::filesystem::path& entry) {
  struct stat about {};
  return lstat(entry.c_str(), &about) == 0 && !Oddity(about).empty();
}

}  // namespace engine
