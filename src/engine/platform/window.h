#pragma once

#include <memory>
#include <string>

namespace engine {

class Runtime;

/// The game's resizable window, opened at `ScreenSize`. F11 switches to full screen and back.
class Window {
 public:
  /// `icon` names a sprite, or is empty. Throws `std::runtime_error` when there is no display.
  Window(const std::string& title, const std::string& icon);
  ~Window();

  /// Plays until the window is closed or the game quits. The game stands still while another window has the focus.
  void Run(Runtime& runtime);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
