#include "engine/store/Sha256.h"

#include <sodium.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// libsodium must be initialised once per process before use; later calls are cheap and thread-safe.
void EnsureSodium() {
    static const bool ready = [] {
        if (sodium_init() >= 0) return true;
        Log::Error("libsodium failed to initialise");
        return false;
    }();
    (void)ready;
}

}  // namespace

Sha256::Digest Sha256::Hash(std::string_view data) {
    EnsureSodium();
    Digest out;
    crypto_hash_sha256(out.data(), Bytes(data), data.size());
    return out;
}

Sha256::Digest Sha256::Hmac(std::string_view key, std::string_view message) {
    EnsureSodium();
    // The multi-part form takes a key of any length (a longer one than a block is hashed first).
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, Bytes(key), key.size());
    crypto_auth_hmacsha256_update(&state, Bytes(message), message.size());
    Digest out;
    crypto_auth_hmacsha256_final(&state, out.data());
    sodium_memzero(&state, sizeof state);
    return out;
}

std::string Sha256::ToHex(const Digest& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (uint8_t byte : digest) {
        out += kHex[byte >> 4];
        out += kHex[byte & 0xf];
    }
    return out;
}

bool Sha256::ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    EnsureSodium();
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine
