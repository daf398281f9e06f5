#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// SHA-256 (FIPS 180-4) and HMAC-SHA-256 (RFC 2104), enough to sign stored values. Not hardened against
// side channels beyond a constant-time comparison helper; it guards saved data, not network traffic.
class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    Sha256();
    void Update(std::string_view data);
    Digest Finish();

    static Digest Hash(std::string_view data);
    static Digest Hmac(std::string_view key, std::string_view message);
    static std::string ToHex(const Digest& digest);
    // Compares two strings in time that depends only on their lengths.
    static bool ConstantTimeEquals(std::string_view a, std::string_view b);

private:
    void Compress(const uint8_t* block);

    std::array<uint32_t, 8> state_;
    std::array<uint8_t, 64> buffer_{};
    size_t buffered_ = 0;
    uint64_t totalBytes_ = 0;
};

}  // namespace engine
