/*
 * Holds an SVG's text in memory and works on that text directly, without an XML parser. The
 * constructor finds the root tag, `Numbers` reads lists out of it, and `Rasterise` adds a size to
 * a copy of the text and hands that to SDL_image.
 */
#include "engine/graphics/svg_picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <sstream>

#include "engine/graphics/sdl_handles.h"
#include "engine/storage/regular_file.h"
#include "engine/value.h"

namespace engine {

SvgPicture::SvgPicture(const std::filesystem::path& file) : file_(file.string()) {
  text_ = ReadRegularFile(file, bounds::kPicture);
  rootBegin_ = text_.find("<svg");
  // Without an opening tag `rootBegin_` is npos, and a search from there finds nothing either, so
  // one check covers both.
  rootEnd_ = text_.find('>', rootBegin_);
  if (rootEnd_ == std::string::npos) Fail("has no <svg> element");
  // In a self-closing root, new attributes must go before the slash.
  if (text_[rootEnd_ - 1] == '/') --rootEnd_;
}

std::vector<float> SvgPicture::Numbers(std::string_view attribute, size_t count) const {
  const std::string_view root = std::string_view(text_).substr(rootBegin_, rootEnd_ - rootBegin_);
  const size_t found = root.find(fmt::format("{}=", attribute));
  if (found == std::string_view::npos) return {};

  // Skips the equals sign and the opening quote.
  const size_t begin = std::min(found + attribute.size() + 2, root.size());
  std::string list(root.substr(begin, root.find_first_of("\"'", begin) - begin));
  std::ranges::replace(list, ',', ' ');
  std::istringstream stream(list);
  std::vector<float> numbers;
  for (float number = 0; stream >> number;) numbers.push_back(number);
  // Text left over counts as a fault too: "10px" stops the stream before its end.
  if (numbers.size() != count || !stream.eof()) Fail(fmt::format("{} must hold {} number(s)", attribute, count));
  return numbers;
}

PixelBuffer SvgPicture::Rasterise(Vec2 size) const {
  // Later attributes win. Both sides are set, since a last row that is only partly covered shows as a seam in tiles.
  std::string sized = text_;
  sized.insert(rootEnd_, fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")",
                                     std::max(1L, std::lround(size.x)), std::max(1L, std::lround(size.y))));
  // SDL reads `sized` in place, so it must outlive the load. The 1 has the stream closed
  // afterwards.
  const SdlPtr<SDL_Surface> surface(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size())), 1, "SVG"));
  if (!surface) Fail(SDL_GetError());
  return ToPixels(*surface);
}

void SvgPicture::Fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", file_, problem)); }

}  // namespace engine
