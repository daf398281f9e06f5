#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A CPU-side RGBA8 image. The windowed backend uploads it to the GPU when `version` changes, so code
// that edits pixels calls Apply() afterwards. Headless, the pixels are all there is. Row 0 is the
// bottom row: texture coordinate (0, 0) samples pixel (0, 0).
class Texture {
public:
    Texture() = default;
    Texture(int width, int height, Color32 fill = Color32(255, 255, 255, 255));

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;

    Color32 GetPixel(int x, int y) const;    // clamped to the edges
    void SetPixel(int x, int y, Color32 c);  // ignored outside the image
    void Fill(Color32 c);
    const std::vector<Color32>& pixels() const { return pixels_; }
    std::vector<Color32>& mutablePixels() { return pixels_; }
    // Marks the pixels changed, for the backend's upload.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }
    // Process-unique id, for backends that cache GPU copies.
    uint64_t id() const { return id_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
    uint64_t version_ = 1;
    uint64_t id_ = NextId();
    static uint64_t NextId();
};

}  // namespace engine
