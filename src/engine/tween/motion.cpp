#include "engine/tween/motion.h"

#include <cmath>
#include <vector>

#include "engine/core/math.h"

namespace engine {
namespace {

bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// The offset in bytes after that share of the visible characters.
size_t CutAt(std::string_view text, float share) {
  std::vector<size_t> cuts;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t tagEnd = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
    if (tagEnd != std::string_view::npos) {
      i = tagEnd;
    } else if (!ContinuesCharacter(text[i])) {
      cuts.push_back(i);
    }
  }
  const auto count = static_cast<size_t>(std::lround(share * static_cast<float>(cuts.size())));
  if (count == cuts.size()) return text.size();
  return count == 0 ? 0 : cuts[count];
}

}  // namespace

std::string WriteOver(std::string_view from, std::string_view to, float progress) {
  const float share = Clamp01(progress);
  return std::string(to.substr(0, CutAt(to, share))).append(from.substr(CutAt(from, share)));
}

}  // namespace engine
