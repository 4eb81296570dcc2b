#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/math.h"

namespace app {

/// Gives a command line the option `--size WIDTHxHEIGHT`, which sets `size`.
inline void AddSizeOption(CLI::App& commandLine, engine::Vec2& size) {
  const auto parse = [&size](const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &width, &height, &rest) != 2 || width < 1 || height < 1) {
      throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT");
    }
    size = {width, height};
  };
  commandLine.add_option_function<std::string>("--size", parse, "The screen in pixels, as 1280x720");
}

}  // namespace app
