/*
 * Keeps the layer collision table as one 32-bit row per layer, writing each pair into both rows so
 * that a lookup needs only one of them.
 */
#include "engine/physics/LayerMatrix.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {

namespace {
bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMatrix::kLayerCount; }
}  // namespace

void LayerMatrix::SetIgnore(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("layer out of range: " + std::to_string(a) + ", " + std::to_string(b), "physics");
        return;
    }
    const auto bitA = 1u << static_cast<unsigned>(a);
    const auto bitB = 1u << static_cast<unsigned>(b);
    // Ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5; updating one alone would make
    // CanCollide depend on argument order.
    if (ignore) {
        rows_[static_cast<std::size_t>(a)] &= ~bitB;
        rows_[static_cast<std::size_t>(b)] &= ~bitA;
    } else {
        rows_[static_cast<std::size_t>(a)] |= bitB;
        rows_[static_cast<std::size_t>(b)] |= bitA;
    }
}

bool LayerMatrix::CanCollide(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (rows_[static_cast<std::size_t>(a)] >> static_cast<unsigned>(b)) & 1u;
}

std::uint32_t LayerMatrix::MaskFor(int layer) const {
    return ValidLayer(layer) ? rows_[static_cast<std::size_t>(layer)] : 0u;
}

}  // namespace engine
