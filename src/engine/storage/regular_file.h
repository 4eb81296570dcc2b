#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The whole contents of `file`. Only a regular file is read: a pipe would wait for a writer for ever and a device
/// might never end, so anything else is refused without being opened for reading. Throws `DataError` naming the file.
std::string ReadRegularFile(const std::filesystem::path& file);

}  // namespace engine
