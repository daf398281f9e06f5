/*
 * Keeps the pixels in one row-major array: in an image 4 wide, pixel (1, 2) is element 9.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace engine {

Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(size_t(width_) * height_, fill) {}

uint64_t Texture::NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

Color32 Texture::GetPixel(int x, int y) const {
    // Has to precede the clamps: a width of 0 would make the upper bound -1, and std::clamp
    // requires it not to be below the lower.
    if (pixels_.empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[size_t(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * width_ + x] = c;
}

void Texture::Fill(Color32 c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

}  // namespace engine
