#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"

// A screenshot read back for checking: RGB pixels, rows from the top as PNG stores them.
struct Png {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    // Empty (width 0) when the file cannot be read.
    static Png Load(const std::string& path);
    // The pixel at a screen point: x from the left, y counted up from the bottom row.
    engine::Color32 At(float x, float y) const;
    // Whether every pixel has the same colour.
    bool Flat() const;
};
