/*
 * Checks the synthesized sounds and the mixer that turns voices into output samples. The first
 * group fetches clips by name and tests their length, level, recipe choice and caching. The second
 * feeds clips of one constant value to AudioOutput, so that gain, pitch, looping and limiting can
 * be read straight from the mixed numbers. Both the clip cache and the voice list are shared
 * static state, which is why tests clear or reset them where counts or first-time reports matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundRecipes.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"

using engine::AudioClip;
using engine::AudioClips;
using engine::AudioOutput;

namespace {

// Takes magnitudes, so a negative swing counts as much as a positive one; an empty buffer gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Both length bounds are inclusive.
struct SoundCase {
    const char* item;
    float minLength, maxLength;  // seconds
};

TEST(AudioSynthTest, EveryGameSoundIsAudibleBoundedAndOfItsKindOfLength) {
    const SoundCase cases[] = {
        {"UI_Click", 0.02f, 0.1f},       {"UI_Swoosh", 0.2f, 0.5f},      {"OpenDoor", 0.3f, 0.6f},
        {"Door_Unlocked", 0.05f, 0.2f},  {"metaldoor_kick", 0.5f, 1.0f}, {"wooddoor_kick", 0.2f, 0.5f},
        {"Clang", 0.5f, 1.2f},           {"ChaChing", 0.5f, 1.0f},       {"LevelUp", 0.5f, 1.0f},
        {"EquipGear", 0.05f, 0.2f},      {"EquipWeapon", 0.05f, 0.2f},   {"M4Shot", 0.1f, 0.4f},
        {"ShotgunZedezu", 0.3f, 0.6f},   {"FragExplosion", 1.0f, 2.0f},  {"Flashbang", 1.0f, 2.0f},
        {"Bomb_Defusal_FX", 2.0f, 4.0f}, {"MedkitUse", 0.1f, 0.4f},      {"AlphaConfirm", 0.2f, 0.6f},
        {"AlphaMoving", 0.3f, 0.7f},     {"AlphaContact", 0.2f, 0.6f},   {"AlphaSuppressing", 0.4f, 0.9f},
        {"AlphaFragout", 0.2f, 0.6f},    {"AlphaFlashbang", 0.3f, 0.7f}, {"AlphaMissionSuccess", 0.4f, 0.9f},
        {"MainMenu", 10.0f, 40.0f},      {"MainMenu2", 10.0f, 40.0f},    {"AfterActionReport", 10.0f, 40.0f},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_TRUE(AudioClips::HasRecipe(c.item));
        auto clip = AudioClips::Get(c.item, AudioClips::IsMusic(c.item));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), c.item);
        EXPECT_EQ(clip->sampleRate(), engine::SoundSynth::kSampleRate);
        EXPECT_GE(clip->length(), c.minLength);
        EXPECT_LE(clip->length(), c.maxLength);
        float peak = Peak(clip->samples());
        // The lower bound catches a recipe that renders next to nothing; the upper one keeps
        // headroom below full scale, with a little slack for float rounding.
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 0.95f + 1e-6f);
    }
    EXPECT_TRUE(AudioClips::IsMusic("MainMenu"));
    EXPECT_FALSE(AudioClips::IsMusic("UI_Click"));
}

TEST(AudioSynthTest, RenderingIsDeterministicAndSharedByPattern) {
    // `auto` copies the samples here, so they outlive Clear() and can be compared by value with a
    // fresh rendering.
    auto first = AudioClips::Get("FragExplosion")->samples();
    auto voiceA = AudioClips::Get("AlphaConfirm");
    auto voiceB = AudioClips::Get("BravoConfirm");
    AudioClips::Clear();
    EXPECT_EQ(AudioClips::Get("FragExplosion")->samples(), first);
    // Two soldiers' confirm lines come from one recipe; a name matches its most specific entry.
    EXPECT_EQ(voiceA->sharedSamples(), voiceB->sharedSamples());
    EXPECT_EQ(engine::SoundRecipes::Find("Flashbang", false).key, "Flashbang");
    // A star stands for any run of characters, even none. An exact key wins over a pattern, and a
    // more specific pattern over a looser one: ShotgunZedezu also fits "*Shot*" but takes
    // "Shotgun*".
    EXPECT_EQ(engine::SoundRecipes::Find("AlphaFlashbang", false).key, "*Flashbang");
    EXPECT_EQ(engine::SoundRecipes::Find("ShotgunZedezu", false).key, "Shotgun*");
    EXPECT_EQ(engine::SoundRecipes::Find("M4Shot", false).key, "*Shot*");
    EXPECT_EQ(engine::SoundRecipes::Find("metaldoor_kick", false).key, "metaldoor_kick");
    EXPECT_NE(AudioClips::Get("metaldoor_kick")->samples(), AudioClips::Get("wooddoor_kick")->samples());
}

TEST(AudioSynthTest, UnknownNamesPlayTheDefaultAndAreReportedOnce) {
    // Emptying the cache first means the names below are looked up afresh while the log is being
    // captured.
    AudioClips::Clear();
    engine::Log::StartCapture();
    auto blip = AudioClips::Get("NoSuchSound");
    AudioClips::Get("NoSuchSound");
    // The music flag selects a different fallback: a tune of over 10 s, where an unknown effect
    // gets a blip under half a second.
    auto tune = AudioClips::Get("Level7Music", true);
    std::string log = engine::Log::TakeCapture();
    EXPECT_FALSE(AudioClips::HasRecipe("NoSuchSound"));
    EXPECT_GT(blip->sampleCount(), 0u);
    EXPECT_LT(blip->length(), 0.5f);
    EXPECT_GT(tune->length(), 10.0f);
    size_t first = log.find("\"NoSuchSound\"");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("\"NoSuchSound\"", first + 1), std::string::npos);
    EXPECT_NE(log.find("\"Level7Music\""), std::string::npos);
}

// With every sample equal, the output shows the applied gain directly, and any change marks the
// clip's end. 100 samples at rate 1000 last 0.1 s.
std::shared_ptr<const AudioClip> ConstantClip(float value, size_t count, int rate) {
    return std::make_shared<const AudioClip>("constant", rate,
                                             std::make_shared<const std::vector<float>>(count, value));
}

// Resets on both sides of each test, because a leftover voice would add to the mix and to
// voiceCount().
class AudioMixTest : public testing::Test {
protected:
    void SetUp() override { engine::ResetRegistry::ResetAll(); }
    void TearDown() override { engine::ResetRegistry::ResetAll(); }
};

TEST_F(AudioMixTest, VoicesAreMixedWithGainPitchAndEnd) {
    auto voice = AudioOutput::Start(ConstantClip(0.5f, 100, 1000), 0.5f, 1.0f, false);
    // Holds 150 stereo frames, left and right interleaved, so frame n starts at index 2 * n. The
    // fill of 9 would expose any sample that Mix adds to or leaves unwritten.
    std::vector<float> out(2 * 150, 9.0f);
    AudioOutput::Mix(out.data(), 150, 1000);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 98], 0.25f);
    EXPECT_EQ(out[2 * 120], 0.0f);  // past the clip's end: silence, and the voice is marked ended
    EXPECT_TRUE(voice->ended);

    // Twice the pitch, or half the output rate, reads the clip twice as fast.
    auto fast = AudioOutput::Start(ConstantClip(0.5f, 100, 1000), 1.0f, 2.0f, false);
    // At pitch 2 the 100 samples are used up after 50 output frames, so frame 40 still sounds and
    // frame 60 is silent.
    AudioOutput::Mix(out.data(), 80, 1000);
    EXPECT_FLOAT_EQ(out[2 * 40], 0.5f);
    EXPECT_EQ(out[2 * 60], 0.0f);
    AudioOutput::Stop(fast);
    // Mix marks a finished voice as ended but does not remove it: the first voice still counts
    // until it is stopped.
    EXPECT_EQ(AudioOutput::voiceCount(), 1u);

    // At pitch 0 a voice holds still and makes no sound (no constant offset).
    auto held = AudioOutput::Start(ConstantClip(0.5f, 100, 1000), 1.0f, 0.0f, false);
    AudioOutput::Mix(out.data(), 10, 1000);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(held->cursor, 0.0);
}

TEST_F(AudioMixTest, LoopsWrapAndLoudSumsStayBelowOne) {
    auto a = AudioOutput::Start(ConstantClip(0.6f, 10, 1000), 1.0f, 1.0f, true);
    auto b = AudioOutput::Start(ConstantClip(0.6f, 10, 1000), 2.0f, 1.0f, true);
    std::vector<float> out(2 * 50);
    AudioOutput::Mix(out.data(), 50, 1000);
    // The sum is 0.6 * 1 + 0.6 * 2 = 1.8. Frame 45 lies far beyond the 10-sample clips, so both
    // voices must have wrapped.
    EXPECT_GT(out[2 * 45], 0.98f);  // 1.8 bent below 1
    EXPECT_LT(out[2 * 45], 1.0f);
    EXPECT_FALSE(a->ended);
    AudioOutput::Set(b, 0.0f, 1.0f);
    AudioOutput::Mix(out.data(), 50, 1000);
    // With the second voice at gain 0, the remaining 0.6 passes unbent: limiting must not alter
    // moderate levels.
    EXPECT_FLOAT_EQ(out[2 * 45 + 1], 0.6f);
    AudioOutput::StopAll();
    AudioOutput::Mix(out.data(), 50, 1000);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
}

}  // namespace
