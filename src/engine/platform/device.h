#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// The machine's memory in megabytes. A run without a window reports `kHeadlessMemory`, or what a test has set, so that
/// it plays alike everywhere.
int DeviceMemory();
inline constexpr int kHeadlessMemory = 4096;
void SetDeviceMemory(int megabytes);

/// Opens an http or https address in the user's browser; any other is refused with a warning. Without a window it is
/// only noted.
void OpenLink(const std::string& url);
/// The addresses accepted in this run, oldest first.
const std::vector<std::string>& OpenedLinks();

/// From now on this run sees the real memory and opens links. The window calls it.
void UseRealDevice();

/// The user's own folder for this game's saves, made when missing. Throws `std::runtime_error` when there is none.
std::filesystem::path UserDataFolder();

}  // namespace engine
