/*
 * Keeps one record per run: the memory figure, the links accepted so far and whether SDL may
 * really open them. Until `UseRealDevice` sets that flag, links are only noted and the memory is
 * the default or whatever was last set.
 */
#include "engine/platform/device.h"

#include <fmt/core.h>

#include "engine/graphics/sdl_handles.h"
#include "engine/log.h"
#include "engine/per_run.h"

namespace engine {
namespace {

struct Device {
  bool real = false;
  int memory = kHeadlessMemory;
  std::vector<std::string> links;
};

// Bytes are compared as unsigned, so that UTF-8 bytes above 127 do not count as lying below the
// space.
bool IsWebAddress(const std::string& url) {
  return (url.starts_with("https://") || url.starts_with("http://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

int DeviceMemory() { return PerRun<Device>().memory; }

void SetDeviceMemory(int megabytes) { PerRun<Device>().memory = megabytes; }

void OpenLink(const std::string& url) {
  if (!IsWebAddress(url)) return LogWarning(fmt::format("not opening \"{}\": it is no web address", url));
  auto& device = PerRun<Device>();
  device.links.push_back(url);
  // SDL hands the address to the desktop's opener as one argument, without a shell.
  if (device.real && SDL_OpenURL(url.c_str()) != 0) LogWarning(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

const std::vector<std::string>& OpenedLinks() { return PerRun<Device>().links; }

void UseRealDevice() {
  PerRun<Device>().real = true;
  SetDeviceMemory(SDL_GetSystemRAM());
}

std::filesystem::path UserDataFolder() {
  // SDL allocates this string and expects it back through `SDL_free`, on the failing path as well.
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "tumbleyard"), &SDL_free);
  if (!path) ThrowSdlError("cannot make a folder for saves");
  return path.get();
}

}  // namespace engine
