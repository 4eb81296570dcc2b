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

/// The most bytes that a file of one kind may have. A larger one is refused before anything of it is read: none that
/// the game makes or ships comes near its bound, and reading one whole could take all the memory there is.
struct SizeBound {
  std::string_view kind;  // as a message names it, "a save"
  uintmax_t mostBytes = 0;
};

namespace bounds {
constexpr uintmax_t kMebibyte = uintmax_t{1} << 20;
inline constexpr SizeBound kSave{"a save", 16 * kMebibyte};
inline constexpr SizeBound kSettings{"a settings file", 1 * kMebibyte};
inline constexpr SizeBound kContent{"a content file", 1 * kMebibyte};
inline constexpr SizeBound kPicture{"a picture", 1 * kMebibyte};
inline constexpr SizeBound kSound{"a sound", 16 * kMebibyte};
inline constexpr SizeBound kFont{"a font", 16 * kMebibyte};
}  // namespace bounds

/// A regular file held open, closed when it goes.
class RegularFile {
 public:
  enum class Writing { kReplace, kAppend };

  /// Opens `file` for reading. A link is followed, as content may be linked in, but only to a regular file, and only
  /// one no larger than `bound`.
  static RegularFile ForReading(const std::filesystem::path& file, SizeBound bound);
  /// Opens `file` for writing, made when it is absent and emptied first with `kReplace`. A link, or a file with other
  /// names, is refused rather than written through, and is never emptied.
  static RegularFile ForWriting(const std::filesystem::path& file, Writing how);

  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  ~RegularFile();

  /// The file's size now.
  uintmax_t Size() const;
  /// All of the file from where reading stands, in a text of just that size. A file that grows past its bound while it
  /// is read, or that gave no size, as the kernel's own files do, is refused when it passes it.
  std::string ReadAll();
  /// Writes all of `bytes`.
  void Write(std::string_view bytes);
  /// Waits until what was written is on the disk.
  void Sync();
  /// Hands the file over to SDL as a stream, for reading or writing as it was opened, that closes it when SDL is done.
  SDL_RWops* ToSdlStream() &&;

 private:
  RegularFile(std::filesystem::path file, int descriptor, bool writing, SizeBound bound = {})
      : file_(std::move(file)), descriptor_(descriptor), writing_(writing), bound_(bound) {}
  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void FailAsTooLarge() const;

  std::filesystem::path file_;
  int descriptor_;
  bool writing_;
  SizeBound bound_;  // for reading
};

/// The whole contents of `file`, a regular file or a link to one, no larger than `bound`.
std::string ReadRegularFile(const std::filesystem::path& file, SizeBound bound);

/// Whether something other than a regular file of one name stands at `entry` itself (a link is not followed): what a
/// file should not be written through, and what `RegularFile::ForWriting` refuses.
bool IsOddEntry(const std::filesystem::path& entry);

}  // namespace engine
