// A set of the 32 layers that nodes are on, one bit each.
#pragma once

#include <cstdint>

namespace scoopwell {

using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// `MaskOf(LayerNumber::Sand, LayerNumber::Wall)`
template <typename... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << static_cast<int>(layers)));
}

constexpr bool HasLayer(LayerMask mask, int layer) { return mask & MaskOf(layer); }

}  // namespace scoopwell
