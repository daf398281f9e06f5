#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// SHA-256 and HMAC-SHA-256 for signing stored values, computed by libsodium.
class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    static Digest Hash(std::string_view data);
    static Digest Hmac(std::string_view key, std::string_view message);
    static std::string ToHex(const Digest& digest);
    // Compares two strings in time that depends only on their lengths.
    static bool ConstantTimeEquals(std::string_view a, std::string_view b);
};

}  // namespace engine
