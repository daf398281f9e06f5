/*
 * Stores integers with a keyed hash beside them, so that a value edited outside the game fails its
 * check and the default is used. SetInt writes the number and an HMAC-SHA256 of key name and
 * number; the reading side recomputes the hash and compares. The secret behind it is looked up on
 * first use, from the environment or a key file that is created when needed, and then kept in
 * shared state under a mutex. SetSecret replaces it directly.
 */
#include "engine/store/IntegrityStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/platform/Paths.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/Sha256.h"

namespace engine {
namespace {

struct SecretState {
    std::mutex mutex;
    // Without a value the secret has not been looked up yet; an empty string set through SetSecret
    // still counts as a secret.
    std::optional<std::string> secret;
};

SecretState& State() {
    static SecretState* state = new SecretState;  // never destroyed, like the settings store
    return *state;
}

// Drops the newline CreateKeyFile writes, so a later run reads back exactly the key the first one
// used. Text of whitespace alone becomes empty.
std::string Trimmed(std::string text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// A file that cannot be opened and a blank one both give an empty string, which callers treat as
// no key.
std::string ReadKeyFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return Trimmed(text.str());
}

std::string RandomHexKey() {
    Sha256::Digest bytes{};
    try {
        std::random_device device;
        // The digest's 32 bytes take eight words of 4 bytes, lowest byte first: 0x11223344 is
        // stored as 44 33 22 11.
        for (size_t i = 0; i < bytes.size(); i += 4) {
            uint32_t word = device();
            for (size_t j = 0; j < 4; ++j) bytes[i + j] = uint8_t(word >> (8 * j));
        }
    } catch (const std::exception& error) {
        // No entropy source: the key then only has to differ between installations.
        Log::Error(std::string("no random source for the integrity key: ") + error.what());
        auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        bytes = Sha256::Hash(std::to_string(now) + "/" + std::to_string(getpid()));
    }
    return Sha256::ToHex(bytes);
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        // write may accept only part of the text, so the loop goes on from `done`. A signal just
        // means another try, while a result of 0 counts as failure so that the loop cannot spin
        // forever.
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Writes a fresh key beside `path` and moves it into place whole, so a crash never leaves half a key.
// When another process created the file meanwhile, its key wins.
std::string CreateKeyFile(const std::filesystem::path& path, bool replace) {
    const std::string key = RandomHexKey();
    // Without a data directory the key still serves this run from memory.
    if (!Paths::EnsureDataDir()) {
        Log::Error("integrity key not stored; stored balances will not verify in a later run");
        return key;
    }
    std::filesystem::path temp = path;
    // The process id keeps two games starting together from writing the same temporary file.
    temp += ".tmp-" + std::to_string(getpid());
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // fsync comes before the file gets its final name, so that name does not lead to data still
    // missing from the disk after a crash.
    bool written = fd >= 0 && WriteAll(fd, key + "\n") && fsync(fd) == 0;
    if (fd >= 0) close(fd);
    // rename overwrites an unusable old file. link fails with EEXIST when the name is taken, so of
    // several processes creating the key just one succeeds.
    bool placed = written &&
                  (replace ? rename(temp.c_str(), path.c_str()) == 0 : link(temp.c_str(), path.c_str()) == 0);
    // Saved at once, because unlink may change errno.
    const int placeError = errno;
    unlink(temp.c_str());
    if (placed) {
        Log::Info("created integrity key " + path.string());
        return key;
    }
    // Taking over the other process's key lets both verify each other's values.
    if (!replace && placeError == EEXIST) {
        std::string existing = ReadKeyFile(path);
        if (!existing.empty()) return existing;
    }
    Log::Error("cannot write integrity key " + path.string() + ": " + std::strerror(placeError) +
               "; stored balances will not verify in a later run");
    return key;
}

std::string MessageFor(std::string_view key, int32_t value) {
    std::string message(key);
    // The zero byte separates name and number; without it key "a1" with 2 and key "a" with 12
    // would both give "a12".
    message += '\0';
    message += std::to_string(value);
    return message;
}

std::string Secret() {
    SecretState& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (s.secret) return *s.secret;
    }
    // Looked up without the lock, so file work does not hold up other threads. The second check
    // keeps a secret that was set meanwhile, and every caller gets that one.
    std::string found = IntegrityStore::ConfiguredSecret();
    std::lock_guard lock(s.mutex);
    if (!s.secret) s.secret = std::move(found);
    return *s.secret;
}

std::string HashOf(std::string_view key, int32_t value) {
    return Sha256::ToHex(Sha256::Hmac(Secret(), MessageFor(key, value)));
}

// The stored value when it is an integer whose hash matches.
std::optional<int32_t> VerifiedValue(std::string_view key) {
    std::optional<int32_t> value = SettingsStore::TryGetInt(key);
    std::optional<std::string> hash = SettingsStore::TryGetString(IntegrityStore::HashKey(key));
    // The name is part of the hash, so a value and hash copied from another key do not match
    // either.
    if (value && hash && Sha256::ConstantTimeEquals(*hash, HashOf(key, *value))) return value;
    return std::nullopt;
}

bool NeverStored(std::string_view key) {
    // Both entries must be absent. A value whose hash has been deleted, or a hash left alone,
    // counts as altered.
    return !SettingsStore::HasKey(key) && !SettingsStore::HasKey(IntegrityStore::HashKey(key));
}

}  // namespace

void IntegrityStore::SetSecret(std::string_view secret) {
    SecretState& s = State();
    std::lock_guard lock(s.mutex);
    // Values stored under a different secret stop verifying from here on.
    s.secret = std::string(secret);
}

std::string IntegrityStore::ConfiguredSecret() {
    // An empty variable is ignored and the key file is used.
    if (const char* env = std::getenv("STACKUP_INTEGRITY_KEY"); env && *env) return env;
    const std::filesystem::path path = Paths::DataDir() / "integrity.key";
    std::error_code ec;
    // With `ec` the check does not throw; an error reads as a missing file.
    const bool exists = std::filesystem::exists(path, ec);
    if (exists) {
        std::string key = ReadKeyFile(path);
        if (!key.empty()) return key;
        Log::Error("integrity key " + path.string() + " is empty or unreadable; replacing it");
    }
    // A file that exists but holds no key may be replaced; a missing one is created without
    // overwriting what another process puts there first.
    return CreateKeyFile(path, exists);
}

void IntegrityStore::SetInt(std::string_view key, int32_t value) {
    // Worked out before either write, so an exception here leaves the stored pair as it was.
    std::string hash = HashOf(key, value);
    SettingsStore::SetInt(key, value);
    SettingsStore::SetString(HashKey(key), hash);
}

int32_t IntegrityStore::GetInt(std::string_view key, int32_t defaultValue) {
    if (std::optional<int32_t> value = VerifiedValue(key)) return *value;
    // Never stored is the normal first run; anything else has been altered outside the game.
    if (NeverStored(key)) return defaultValue;
    Log::Warning("stored value \"" + std::string(key) + "\" failed its integrity check; using " +
                 std::to_string(defaultValue));
    return defaultValue;
}

bool IntegrityStore::HasKey(std::string_view key) {
    // Says only that a value is present; one that fails its check counts too.
    return SettingsStore::HasKey(key);
}

void IntegrityStore::DeleteKey(std::string_view key) {
    SettingsStore::DeleteKey(key);
    // The hash has to go as well, or the key would look altered instead of never stored.
    SettingsStore::DeleteKey(HashKey(key));
}

bool IntegrityStore::IsTampered(std::string_view key) {
    return !NeverStored(key) && !VerifiedValue(key);
}

void IntegrityStore::ResetForTests() {
    SecretState& s = State();
    std::lock_guard lock(s.mutex);
    // The next hash looks the secret up afresh, from the environment or the key file.
    s.secret.reset();
}

namespace {
const ResetRegistration kReset{"Integrity secret", ResetScope::Process,
                               [] { IntegrityStore::ResetForTests(); }};
}  // namespace

}  // namespace engine
