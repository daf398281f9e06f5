#pragma once
#include <cstdint>
#include <string>

// An integer cell position of the level construction tools; for grid cells y holds the row.
struct Coordinates {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Coordinates() = default;
    constexpr Coordinates(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    constexpr bool Equals(const Coordinates& other) const { return x == other.x && y == other.y; }
    constexpr bool operator==(const Coordinates& other) const { return Equals(other); }
    std::string ToString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
};
