#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Integers in the settings store that cannot be edited by hand unnoticed: beside each value it keeps
// HMAC-SHA-256(secret, key NUL decimal value) in hex under HashKey(key). A value whose hash is missing
// or does not match reads as the default, with a warning; it is kept, not erased, until written again.
//
// The secret is configuration, not a constant of the program. Start-up calls
// SetSecret(ConfiguredSecret()), which looks in this order:
//   1. the environment variable STACKUP_INTEGRITY_KEY, when set and not empty;
//   2. the file "integrity.key" in the data directory, created on first use (mode 0600) holding 32
//      random bytes in hex.
// A process that reads or writes a value before setting a secret does that lookup itself.
// Values are saved with the settings store (SettingsStore::Save).
class IntegrityStore {
public:
    static void SetSecret(std::string_view secret);
    static std::string ConfiguredSecret();

    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    // Whether a value (sound or not) is stored under the key.
    static bool HasKey(std::string_view key);
    // Removes the value and its hash.
    static void DeleteKey(std::string_view key);
    // True when a value or hash is stored under the key but they do not match.
    static bool IsTampered(std::string_view key);

    // The settings key that holds the hash of `key`.
    static std::string HashKey(std::string_view key) { return std::string(key) + "#hmac"; }

    // Forgets the secret, so the next use looks it up again.
    static void ResetForTests();
};

}  // namespace engine
