/*
 * Loads an image file as packed RGB and answers colour questions about it. A failed load gives an
 * empty image, for which At returns a default colour and Flat returns true.
 */
#include "Png.h"

// Static, so the engine or another library may carry its own copy of the decoder.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

Png Png::Load(const std::string& path) {
    Png image;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 3);
    if (!data) return Png();
    image.rgb.assign(data, data + size_t(image.width) * image.height * 3);
    stbi_image_free(data);
    return image;
}

engine::Color32 Png::At(float x, float y) const {
    // Rows are stored from the top, so with 720 rows y = 0 reads row 719.
    int px = int(x), py = height - 1 - int(y);
    if (px < 0 || py < 0 || px >= width || py >= height) return {};
    const unsigned char* p = &rgb[(size_t(py) * width + px) * 3];
    return {p[0], p[1], p[2], 255};
}

bool Png::Flat() const {
    for (size_t i = 3; i < rgb.size(); ++i)
        if (rgb[i] != rgb[i % 3]) return false;
    return true;
}
