#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct SDL_RWops;

/// The one way the game opens a file. Only a regular file is opened: a pipe would wait for the other end for ever, a
/// device might never end or swallow what is written, and a folder is no file. Each refusal and failure is thrown as
/// `DataError` naming the file.
namespace engine {

/// A regular file held open, closed when it goes.
class RegularFile {
 public:
  enum class Writing { kReplace, kAppend };

  /// Opens `file` for reading. A link is followed, as content may be linked in, but only to a regular file.
  static RegularFile ForReading(const std::filesystem::path& file);
  /// Opens `file` for writing, made when it is absent and emptied first with `kReplace`. A link, or a file with other
  /// names, is refused rather than written through, and is never emptied.
  static RegularFile ForWriting(const std::filesystem::path& file, Writing how);

  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  ~RegularFile();

  /// The file's size now.
  uintmax_t Size() const;
  /// All of the file from where reading stands, in a text of just that size.
  std::string ReadAll();
  /// Writes all of `bytes`.
  void Write(std::string_view bytes);
  /// Waits until what was written is on the disk.
  void Sync();
  /// Hands the file over to SDL as a stream, for reading or writing as it was opened, that closes it when SDL is done.
  SDL_RWops* ToSdlStream() &&;

 private:
  RegularFile(std::filesystem::path file, int descriptor, bool writing)
      : file_(std::move(file)), descriptor_(descriptor), writing_(writing) {}
  [[noreturn]] void Fail(std::string_view problem) const;

  std::filesystem::path file_;
  int descriptor_;
  bool writing_;
};

/// The whole contents of `file`, a regular file or a link to one.
std::string ReadRegularFile(const std::filesystem::path& file);

/// Whether something other than a regular file of one name stands at `entry` itself (a link is not followed): what a
/// file should not be written through, and what `RegularFile::ForWriting` refuses.
bool IsOddEntry(const std::filesystem::path& entry);

}  // namespace engine
