/*
 * Checks SHA-256 and HMAC against known digests, then checks that an integer stored with a keyed
 * hash is refused once the value, the hash or the secret no longer fits. IntegrityStore keeps both
 * parts in SettingsStore, the value under its plain key and the hash under HashKey(key), so the
 * tests forge entries by writing to SettingsStore directly. The stores, paths, secret and log
 * capture are static state shared by the tests, which is why the fixture resets them around each
 * one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/platform/Paths.h"
#include "engine/store/IntegrityStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/Sha256.h"
#include "support/TempDir.h"

using engine::IntegrityStore;
using engine::Log;
using engine::Paths;
using engine::SettingsStore;
using engine::Sha256;

namespace {

std::string HexOf(std::string_view text) {
    return Sha256::ToHex(Sha256::Hash(text));
}

}  // namespace

TEST(Sha256, MatchesPublishedVectors) {
    EXPECT_EQ(HexOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // An empty message is still hashed as one block made up of padding.
    EXPECT_EQ(HexOf(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // 56 bytes: the length no longer fits the first block.
    EXPECT_EQ(HexOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // A million bytes is exactly 15625 blocks of 64, so the padding needs a block of its own, and
    // the length of 8000000 bits no longer fits in two bytes.
    EXPECT_EQ(HexOf(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// The HMAC block is 64 bytes. Keys of 4 and 20 bytes are padded with zeros up to it, while the
// 131-byte keys are hashed down to 32 bytes first, so both ways of preparing a key are covered.
TEST(Sha256, HmacMatchesRfc4231) {
    struct Case {
        const char* name;
        std::string key, message, hmac;
    };
    const Case cases[] = {
        {"case 1", std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"case 2: key shorter than the digest", "Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"case 3", std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {"case 6: key longer than a block is hashed first", std::string(131, '\xaa'),
         "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {"case 7: long key and long message", std::string(131, '\xaa'),
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs "
         "to be hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Sha256::ToHex(Sha256::Hmac(c.key, c.message)), c.hmac);
    }
}

// Covers a difference in the last character only, and strings of unequal length. Only the answers
// are checked, not the time taken.
TEST(Sha256, ConstantTimeEqualsComparesWholeStrings) {
    EXPECT_TRUE(Sha256::ConstantTimeEquals("", ""));
    EXPECT_TRUE(Sha256::ConstantTimeEquals("d146d4", "d146d4"));
    EXPECT_FALSE(Sha256::ConstantTimeEquals("d146d4", "d146d5"));
    // The second string is a prefix of the first, so comparing just the shorter length would
    // wrongly call them equal.
    EXPECT_FALSE(Sha256::ConstantTimeEquals("d146d4", "d146d"));
    EXPECT_FALSE(Sha256::ConstantTimeEquals("", "0"));
}

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value clears the variable instead of setting it.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old text is copied before the change, because setenv and unsetenv may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was absent before is removed again, not left behind as an empty string.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    // Empty means the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> old_;
};

class IntegrityStoreTest : public testing::Test {
protected:
    // The reset runs first so that it cannot undo the directory, secret and capture set after it.
    // Fixing the secret here keeps the tests from looking one up in the environment or a key file.
    void SetUp() override {
        engine::ResetRegistry::ResetAll();
        Paths::SetDataDir(dir.path());
        IntegrityStore::SetSecret("first secret");
        Log::StartCapture();
    }
    // Runs before dir is destroyed, so the reset happens while the TempDir object still exists.
    void TearDown() override { engine::ResetRegistry::ResetAll(); }

    TempDir dir;
};

}  // namespace

TEST_F(IntegrityStoreTest, SoundValueReadsBackAndSurvivesReopen) {
    ASSERT_TRUE(SettingsStore::Open(dir / "settings.db"));
    IntegrityStore::SetInt("silver", 120);
    EXPECT_EQ(IntegrityStore::GetInt("silver"), 120);
    EXPECT_FALSE(IntegrityStore::IsTampered("silver"));
    // Saving must come before the reset. After the reset and the second Open, the value and its
    // hash can only come from the file.
    ASSERT_TRUE(SettingsStore::Save());
    SettingsStore::ResetForTests();
    ASSERT_TRUE(SettingsStore::Open(dir / "settings.db"));
    EXPECT_EQ(IntegrityStore::GetInt("silver"), 120);
    EXPECT_FALSE(Log::CaptureContains("integrity"));
}

// Values signed by earlier builds must still verify: these hashes were written by them.
TEST_F(IntegrityStoreTest, HashesStoredByEarlierBuildsStillVerify) {
    struct Case {
        const char* secret;
        int32_t value;
        const char* hash;
    };
    // The second case pairs the lowest possible value with a secret of 64 hex digits, the same
    // shape that ConfiguredSecret generates.
    const Case cases[] = {
        {"first secret", 120, "d14ed2cba40622f0c41bfa270e9f14dbf5512777da234aff7cf76657b5d3afb7"},
        {"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", INT32_MIN,
         "ce8398015911d9bd5cde8937fd0de407b97d02d7bd203f1c5afb6ab6881aeff5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secret);
        // Clears the previous case's value and hash.
        SettingsStore::ResetForTests();
        IntegrityStore::SetSecret(c.secret);
        // Value and hash go in through SettingsStore, so the recorded hash itself is verified, not
        // one that SetInt has just computed.
        SettingsStore::SetInt("silver", c.value);
        SettingsStore::SetString(IntegrityStore::HashKey("silver"), c.hash);
        EXPECT_FALSE(IntegrityStore::IsTampered("silver"));
        // The default 5 matches neither stored value, so a fallback would show up here.
        EXPECT_EQ(IntegrityStore::GetInt("silver", 5), c.value);
        // Writing the same value again stores the same form.
        IntegrityStore::SetInt("silver", c.value);
        // The hash depends only on fixed inputs: a random salt or a time stamp in it would break
        // this.
        EXPECT_EQ(SettingsStore::GetString(IntegrityStore::HashKey("silver")), c.hash);
    }
    EXPECT_FALSE(Log::CaptureContains("integrity"));
}

// With both value and hash absent the key counts as never stored, so nothing is logged. Having
// just one of the two counts as tampering, as the removal cases in the next test show.
TEST_F(IntegrityStoreTest, NeverStoredGivesTheDefaultQuietly) {
    EXPECT_EQ(IntegrityStore::GetInt("silver", 9), 9);
    EXPECT_FALSE(IntegrityStore::IsTampered("silver"));
    EXPECT_FALSE(IntegrityStore::HasKey("silver"));
    EXPECT_EQ(Log::TakeCapture(), "");
}

// Each case starts from a sound entry of 120, spoils it in one way, and expects the default 5 and
// a log message naming the key.
TEST_F(IntegrityStoreTest, AlteredValueGivesTheDefaultAndIsKept) {
    const std::string hashKey = IntegrityStore::HashKey("silver");
    struct Case {
        const char* name;
        std::function<void()> alter;
    };
    const Case cases[] = {
        {"value edited", [] { SettingsStore::SetInt("silver", 99999); }},
        {"hash edited", [&] { SettingsStore::SetString(hashKey, std::string(64, '0')); }},
        {"hash removed", [&] { SettingsStore::DeleteKey(hashKey); }},
        {"value removed", [] { SettingsStore::DeleteKey("silver"); }},
        {"value as text", [] { SettingsStore::SetString("silver", "120"); }},
        {"hash of another key",
         [&] {
             // Gold gets the same value and secret as silver, so the two entries differ only in
             // their key. Moving the hash across fails only because the key is part of what is
             // signed.
             IntegrityStore::SetInt("gold", 120);
             SettingsStore::SetString(hashKey, SettingsStore::GetString(IntegrityStore::HashKey("gold")));
         }},
        {"signed with another secret",
         [] {
             // Silver is signed again under the other secret, then the first is restored, so the
             // reads below and the later cases use the first secret.
             IntegrityStore::SetSecret("other secret");
             IntegrityStore::SetInt("silver", 120);
             IntegrityStore::SetSecret("first secret");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also drops the gold entry and anything else the previous case wrote.
        SettingsStore::ResetForTests();
        IntegrityStore::SetInt("silver", 120);
        c.alter();
        Log::StartCapture();
        EXPECT_TRUE(IntegrityStore::IsTampered("silver"));
        EXPECT_EQ(IntegrityStore::GetInt("silver", 5), 5);
        EXPECT_TRUE(Log::CaptureContains("\"silver\" failed its integrity check"));
    }

    // A rejected value stays stored; the right secret still reads it.
    SettingsStore::ResetForTests();
    IntegrityStore::SetInt("silver", 120);
    // Changing the secret does not sign stored entries again, so the hash made with the first
    // secret now fails.
    IntegrityStore::SetSecret("other secret");
    EXPECT_EQ(IntegrityStore::GetInt("silver", 5), 5);
    IntegrityStore::SetSecret("first secret");
    // Had the failed read deleted the entry or written the default over it, this would give 5.
    EXPECT_EQ(IntegrityStore::GetInt("silver", 5), 120);
}

// Both parts must go. A value or hash left alone would make IsTampered answer true.
TEST_F(IntegrityStoreTest, DeleteRemovesValueAndHash) {
    IntegrityStore::SetInt("silver", 3);
    IntegrityStore::DeleteKey("silver");
    EXPECT_FALSE(SettingsStore::HasKey("silver"));
    EXPECT_FALSE(SettingsStore::HasKey(IntegrityStore::HashKey("silver")));
    EXPECT_FALSE(IntegrityStore::IsTampered("silver"));
}

TEST_F(IntegrityStoreTest, SecretComesFromTheEnvironmentFirst) {
    ScopedEnv env("STACKUP_INTEGRITY_KEY", "from env");
    EXPECT_EQ(IntegrityStore::ConfiguredSecret(), "from env");
    // With the variable set, no key file is written.
    EXPECT_FALSE(std::filesystem::exists(dir / "integrity.key"));

    // Without SetSecret the first use looks the secret up itself.
    IntegrityStore::ResetForTests();
    // Signed with whatever secret the lookup finds. Setting "from env" by hand afterwards and
    // still reading 7 shows that the lookup found the same one.
    IntegrityStore::SetInt("silver", 7);
    IntegrityStore::SetSecret("from env");
    EXPECT_EQ(IntegrityStore::GetInt("silver"), 7);
}

TEST_F(IntegrityStoreTest, SecretFileIsCreatedOnceAndPrivate) {
    // Clears the variable even if the machine running the tests has it set, so that the key file
    // is used.
    ScopedEnv env("STACKUP_INTEGRITY_KEY", nullptr);
    // The test itself creates neither of these two directory levels, so the code under test has
    // to.
    Paths::SetDataDir(dir / "nested" / "data");
    const std::filesystem::path file = dir / "nested" / "data" / "integrity.key";

    const std::string first = IntegrityStore::ConfiguredSecret();
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The mask drops the file type bits; 0600 lets only the owner read and write.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(IntegrityStore::ConfiguredSecret(), first);

    // An emptied key file is replaced, logged.
    std::ofstream(file, std::ios::trunc) << "  \n";
    // The file now holds only spaces and a newline, which counts as empty.
    const std::string second = IntegrityStore::ConfiguredSecret();
    EXPECT_EQ(second.size(), 64u);
    // A fresh secret has to differ, so it cannot be derived from something fixed such as the path.
    EXPECT_NE(second, first);
    EXPECT_TRUE(Log::CaptureContains("is empty or unreadable"));
    // The replacement was saved, so the next call reads it back instead of making a third.
    EXPECT_EQ(IntegrityStore::ConfiguredSecret(), second);
}
