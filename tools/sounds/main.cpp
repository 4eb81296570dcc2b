// Renders one sound recipe into a WAV file. The build runs it for each recipe that changed.

#include <fmt/core.h>

#include <fstream>

#include "sounds/synthesizer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: tumbleyard-sounds RECIPE.json OUTPUT.wav\n");
    return 2;
  }
  try {
    const std::string wav =
        sounds::EncodeWav(sounds::Synthesize(engine::Value::ParseFile(argv[1], engine::bounds::kContent)));
    if (!(std::ofstream(argv[2], std::ios::binary) << wav << std::flush)) {
      throw std::runtime_error(fmt::format("cannot write {}", argv[2]));
    }
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
  return 0;
}
