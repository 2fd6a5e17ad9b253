#include "play/board/scenery.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace scoopwell {
namespace {

// In the units of the picture's own box.
constexpr float kPictureWidth = 800;
constexpr float kPictureHeight = 1000;
// Heights in pixels that are a multiple of this give the picture a whole number of pixels across.
constexpr int kWholePixelStep = 5;

// The part between the opening tag of the picture and its end.
std::string_view BodyOf(std::string_view svg) {
  const std::size_t tag = svg.find("<svg");
  const std::size_t start = tag == svg.npos ? tag : svg.find('>', tag);
  const std::size_t end = svg.rfind("</svg>");
  if (start == svg.npos || end == svg.npos || end < start) return {};
  return svg.substr(start + 1, end - start - 1);
}

// Just past the closing tag of the group that opens at `start`; groups may nest.
std::size_t EndOfGroup(std::string_view body, std::size_t start) {
  int depth = 0;
  for (std::size_t at = start; at < body.size();) {
    const std::size_t open = body.find("<g", at);
    const std::size_t close = body.find("</g>", at);
    if (close == body.npos) return body.size();
    if (open < close) {
      ++depth;
      at = open + 2;
    } else {
      at = close + 4;
      if (--depth == 0) return at;
    }
  }
  return body.size();
}

bool IsSingle(std::string_view tag) {
  constexpr std::string_view kClasses = "class=\"";
  const std::size_t found = tag.find(kClasses);
  if (found == tag.npos) return false;
  const std::size_t start = found + kClasses.size();
  const std::string_view classes = tag.substr(start, tag.find('"', start) - start);
  for (std::size_t at = 0; at < classes.size();) {
    const std::size_t end = std::min(classes.find(' ', at), classes.size());
    if (classes.substr(at, end - at) == "single") return true;
    at = end + 1;
  }
  return false;
}

// The body without its one-of-a-kind groups.
std::string WithoutSingles(std::string_view body) {
  std::string kept;
  for (std::size_t at = 0; at < body.size();) {
    const std::size_t group = body.find("<g", at);
    if (group == body.npos) {
      kept += body.substr(at);
      break;
    }
    kept += body.substr(at, group - at);
    if (IsSingle(body.substr(group, body.find('>', group) - group))) {
      at = EndOfGroup(body, group);
    } else {
      kept += "<g";
      at = group + 2;
    }
  }
  return kept;
}

}  // namespace

std::string WidenedScenery(std::string_view svg, float aspect) {
  const float width = aspect * kPictureHeight;
  const std::string_view body = BodyOf(svg);
  if (width <= kPictureWidth || body.empty()) return std::string(svg);

  const std::string sides = WithoutSingles(body);
  const float middle = (width - kPictureWidth) / 2;
  const int copiesAside = static_cast<int>(std::ceil(middle / kPictureWidth));
  std::string wide = fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" )svg"
                                 R"svg(width="{0:.4f}" height="{1}" viewBox="0 0 {0:.4f} {1}">)svg",
                                 width, kPictureHeight);
  for (int copy = -copiesAside; copy <= copiesAside; ++copy) {
    const float left = middle + copy * kPictureWidth;
    // Every other copy is turned over, so that each edge meets its own mirror image.
    const bool mirrored = copy % 2 != 0;
    wide += mirrored ? fmt::format(R"svg(<g transform="translate({:.4f} 0) scale(-1 1)">)svg",
                                   left + kPictureWidth)
                     : fmt::format(R"svg(<g transform="translate({:.4f} 0)">)svg", left);
    wide += copy == 0 ? body : sides;
    wide += "</g>";
  }
  return wide + "</svg>";
}

glm::ivec2 ScenerySize(float aspect, int height) {
  height = std::max(kWholePixelStep, height - height % kWholePixelStep);
  const int pictureWidth = static_cast<int>(std::lround(height * kSceneryAspect));
  int width = std::max(pictureWidth, static_cast<int>(std::lround(height * aspect)));
  // The picture stands in the middle on whole pixels, and so do the copies beside it.
  width += (width - pictureWidth) % 2;
  return {width, height};
}

Bitmap DrawScenery(std::string_view svg, glm::ivec2 size) {
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  return Bitmap::Rasterise(WidenedScenery(svg, aspect), size.x, size.y).value_or(Bitmap(1, 1));
}

}  // namespace scoopwell
