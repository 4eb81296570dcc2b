#include "engine/storage/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/value.h"

namespace engine {
namespace {

/// Closes a descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }
  int number() const { return number_; }

 private:
  int number_;
};

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view problem) {
  throw DataError(file.string() + ": " + std::string(problem));
}

}  // namespace

std::string ReadRegularFile(const std::filesystem::path& file) {
  // Without blocking, opening a pipe returns at once, and what was opened is looked at before anything is read.
  const Descriptor stream(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (stream.number() < 0) Refuse(file, "cannot be read");
  struct stat about {};
  if (fstat(stream.number(), &about) != 0) Refuse(file, std::strerror(errno));
  if (!S_ISREG(about.st_mode)) Refuse(file, "not a regular file");

  std::string contents;
  constexpr size_t kChunk = 1 << 16;
  for (;;) {
    const size_t had = contents.size();
    contents.resize(had + kChunk);
    const ssize_t got = read(stream.number(), contents.data() + had, kChunk);
    if (got < 0 && errno == EINTR) {
      contents.resize(had);
      continue;
    }
    if (got < 0) Refuse(file, std::strerror(errno));
    contents.resize(had + static_cast<size_t>(got));
    if (got == 0) return contents;
  }
}

}  // namespace engine
