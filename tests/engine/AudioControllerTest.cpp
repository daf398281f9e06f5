/*
 * Checks the audio layer from the static controller calls down to the voices that sound, without
 * listening to anything. Tests start sounds, step a virtual clock by whole frames, then compare
 * the state of the sound objects, the AudioLog entries and the count of output voices. Sounds are
 * held through Ref, which tests false once its object is gone, so one check covers both ending and
 * clean-up. The controller, mixer, listener and log are reached through static calls, and most
 * tests therefore create a controller before they play anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "support/EngineFixture.h"

using engine::AudioController;
using engine::AudioLog;
using engine::AudioObject;
using Kind = engine::AudioLogEntry::Kind;
using engine::Object;
using engine::Ref;
using engine::Vector3;

namespace {

// The types are registered before each test body because some tests build components by name
// through the ComponentRegistry.
class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioController::RegisterTypes();
    }
    // Frames for `seconds` at the test clock's 1/60 s step, rounded up.
    static int Frames(float seconds) { return int(std::ceil(seconds * 60.0f - 1e-3f)); }
};

TEST_F(AudioTest, ControllerComesFromTheTemplateOnceAndOutlivesSceneLoads) {
    engine::Log::StartCapture();
    EXPECT_FALSE(AudioController::DoesInstanceExist());
    EXPECT_EQ(AudioController::Play("UI_Click"), nullptr);
    EXPECT_FALSE(AudioController::StopMusic());
    // Calls made without a controller still reach the log, marked as not accepted, so a sound that
    // was asked for too early can be traced.
    ASSERT_EQ(AudioLog::entries().size(), 2u);
    EXPECT_FALSE(AudioLog::entries()[0].accepted);
    std::string log = engine::Log::TakeCapture();
    size_t warning = log.find("no audio controller");
    ASSERT_NE(warning, std::string::npos);
    EXPECT_EQ(log.find("no audio controller", warning + 1), std::string::npos);  // said once

    Object* first =
        Object::Instantiate(AudioController::kTemplatePath, Vector3{}, engine::Quaternion::identity());
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(AudioController::DoesInstanceExist());
    AudioController* controller = AudioController::Instance();
    // The controller's object lives in the persistent world rather than the active scene, which is
    // why resetting the active scene below leaves the same instance in place.
    EXPECT_EQ(first->scene(), &engine::World::Persistent());
    // A second one (a later scene instantiating the template again) removes itself.
    Object::Instantiate(AudioController::kTemplatePath);
    // The duplicates are counted only after a frame has run, which leaves time for the second
    // object's removal to complete.
    RunFrames(1);
    EXPECT_EQ(engine::World::FindObjectsOfType<AudioController>().size(), 1u);
    engine::World::ResetActiveScene("next");
    EXPECT_EQ(AudioController::Instance(), controller);

    AudioController::GetCategory("SFX")->setPitch(1.0f);
    AudioController::GetCategory("Music")->setPitch(1.0f);
    // An unknown category is refused, not created on demand: the lookup gives null and the volume
    // call gives false.
    EXPECT_EQ(AudioController::GetCategory("Voices"), nullptr);
    EXPECT_FALSE(AudioController::SetCategoryVolume("Voices", 0.5f));
    EXPECT_EQ(AudioLog::Names(Kind::CategoryPitch), (std::vector<std::string>{"SFX", "Music"}));
}

TEST_F(AudioTest, TemplateCategoriesComeFromData) {
    // Entries are matched by name. "SFX" changes the existing category at index 0, "Voices" is new
    // and lands at index 2, and the entry without a name adds nothing, so the count ends at three.
    auto component = engine::ComponentRegistry::Create(
        "AudioController",
        {{"categories",
          {{{"name", "Voices"}, {"volume", 0.5}}, {{"name", "SFX"}, {"pitch", 0.5}}, {{"pitch", 2}}}}});
    auto* c = dynamic_cast<AudioController*>(component.get());
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->categories().size(), 3u);
    EXPECT_EQ(c->categories()[0].pitch(), 0.5f);
    EXPECT_EQ(c->categories()[0].mixerParameter(), "GameSoundFxAttn");  // fields not given are kept
    EXPECT_EQ(c->categories()[2].name(), "Voices");
    EXPECT_EQ(c->categories()[2].volume(), 0.5f);
}

TEST_F(AudioTest, DelayedSoundPlaysOnRealTimeThenEnds) {
    AudioController::CreateDefault();
    engine::Time::setTimeScale(0.0001f);  // planning: the game nearly stopped, sounds still play
    Ref<AudioObject> click = AudioController::Play("UI_Click", 0.7f, 0.1f);
    ASSERT_TRUE(click);
    const auto& e = AudioLog::entries().back();
    EXPECT_EQ(e.kind, Kind::Play);
    EXPECT_EQ(e.name, "UI_Click");
    EXPECT_FLOAT_EQ(e.value, 0.7f);
    EXPECT_FLOAT_EQ(e.delay, 0.1f);
    EXPECT_TRUE(click->isDelayed());
    // A delay of 0.1 s is 6 frames: after 5 the sound is still waiting, and the sixth starts it.
    // The time scale of 0.0001 would stretch this to many minutes if the delay ran on game time.
    RunFrames(Frames(0.1f) - 1);
    EXPECT_FALSE(click->isPlaying());
    RunFrames(1);
    EXPECT_TRUE(click->isPlaying());
    EXPECT_TRUE(AudioController::IsPlaying("UI_Click"));
    // The extra frame carries the clock past the clip's end, after which the object and its output
    // voice must both be gone.
    RunFrames(Frames(click->clipLength()) + 1);
    EXPECT_FALSE(click);
    EXPECT_FALSE(AudioController::IsPlaying("UI_Click"));
    EXPECT_EQ(engine::AudioOutput::voiceCount(), 0u);
}

TEST_F(AudioTest, VolumesMultiplyThroughCategoryMixerAndListenerAndPitchSetsTheSpeed) {
    AudioController::CreateDefault();
    Ref<AudioObject> shot = AudioController::Play("M4Shot", 0.8f);
    ASSERT_TRUE(AudioController::SetCategoryVolume("SFX", 0.5f));
    // -6.0206 dB is a gain of 10^(-6.0206 / 20), or 0.5.
    EXPECT_TRUE(engine::AudioMixer::Main().SetFloat("GameSoundFxAttn", -6.0206f));
    engine::AudioListener::setVolume(0.5f);
    // Own volume, category, mixer and listener multiply: 0.8 * 0.5 * 0.5 * 0.5 = 0.1.
    EXPECT_NEAR(shot->effectiveVolume(), 0.8f * 0.5f * 0.5f * 0.5f, 1e-4f);
    shot->setVolume(2.0f);  // clamped
    EXPECT_EQ(shot->volume(), 1.0f);
    // The mixer's floor counts as silence: the gain is exactly 0, not the 0.0001 that the decibel
    // formula would give.
    engine::AudioMixer::Main().SetFloat("GameSoundFxAttn", -80.0f);
    EXPECT_EQ(shot->effectiveVolume(), 0.0f);

    // At pitch 0.5 the shot lasts twice as long.
    AudioController::GetCategory("SFX")->setPitch(0.5f);
    // clipLength() stays the length at normal speed even though the pitch is already 0.5. No frame
    // has run since Play, so the whole clip is read at half speed: the shot is alive after 1.5
    // lengths and gone just after 2.
    float length = shot->clipLength();
    RunFrames(Frames(length * 1.5f));
    EXPECT_TRUE(shot);
    RunFrames(Frames(length * 0.5f) + 2);
    EXPECT_FALSE(shot);
    EXPECT_EQ(AudioLog::Names(Kind::CategoryVolume), (std::vector<std::string>{"SFX"}));
}

TEST_F(AudioTest, SoundsAtAPointOrAttachedAndStoppedByNameWithAFade) {
    AudioController::CreateDefault();
    Object* enemy = Object::Create("enemy");
    enemy->transform().setPosition({3, 0, 4});
    Ref<AudioObject> at = AudioController::Play("FragExplosion", Vector3{1, 2, 3});
    Ref<AudioObject> attached = AudioController::Play("AlphaContact", enemy->transform(), 0.7f);
    Ref<AudioObject> other = AudioController::Play("FragExplosion", Vector3{}, 1.0f);
    EXPECT_EQ(at->position(), Vector3(1, 2, 3));
    EXPECT_EQ(attached->position(), Vector3(3, 0, 4));
    EXPECT_EQ(AudioLog::entries()[0].position, Vector3(1, 2, 3));
    // For an attached sound the log's detail holds the name of the object it follows.
    EXPECT_EQ(AudioLog::entries()[1].detail, "enemy");

    // An attached sound goes with its object; the two explosions at fixed points are untouched.
    Object::DestroyImmediate(enemy);
    RunFrames(1);
    EXPECT_FALSE(attached);

    // Stopping by name reaches both explosions. Halfway through the 0.5 s fade each is near 0.5,
    // and one frame past its end both objects are gone.
    EXPECT_TRUE(AudioController::Stop("FragExplosion", 0.5f));
    RunFrames(Frames(0.25f));
    EXPECT_NEAR(at->effectiveVolume(), 0.5f, 0.02f);
    EXPECT_NEAR(other->effectiveVolume(), 0.5f, 0.02f);
    RunFrames(Frames(0.25f) + 1);
    EXPECT_FALSE(at);
    EXPECT_FALSE(other);
    // With no sound of that name left, Stop reports false.
    EXPECT_FALSE(AudioController::Stop("FragExplosion"));
}

TEST_F(AudioTest, PlaylistPlaysInOrderWrapsAndFadesOut) {
    engine::Time::UseVirtualClock(0.1f);  // minutes of music in few frames
    AudioController::CreateDefault();
    AudioController::SetMusicPlaylist({"MainMenu", "MainMenu2"});
    EXPECT_EQ(AudioController::musicPlaylist().front(), "MainMenu");
    Ref<AudioObject> first = AudioController::PlayMusicPlaylist();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->category().name(), "Music");
    float firstLength = first->clipLength();
    float secondLength = engine::AudioClips::Get("MainMenu2", true)->length();
    // The division is cut to whole frames, so the added frames are needed to carry the clock past
    // the track's end and into the next one.
    RunFrames(int(firstLength / 0.1f) + 2);
    EXPECT_EQ(AudioController::currentMusic()->itemName(), "MainMenu2");
    RunFrames(int(secondLength / 0.1f) + 1);
    EXPECT_EQ(AudioController::currentMusic()->itemName(), "MainMenu");
    // Tracks that the playlist starts by itself are logged like the first, and the third entry
    // shows the wrap back to the start.
    EXPECT_EQ(AudioLog::Names(Kind::PlayMusic),
              (std::vector<std::string>{"MainMenu", "MainMenu2", "MainMenu"}));

    // The Ref is taken before stopping, since currentMusic() is null once the fade is over and the
    // track could no longer be watched.
    Ref<AudioObject> playing = AudioController::currentMusic();
    EXPECT_TRUE(AudioController::StopMusic(1.0f));
    // The playlist counts as stopped at once, while its last track is still fading. Otherwise the
    // end of that track could start the next one.
    EXPECT_FALSE(AudioController::isPlaylistPlaying());
    RunFrames(5);
    // Five frames of 0.1 s are half of the 1 s fade.
    EXPECT_NEAR(playing->effectiveVolume(), 0.5f, 1e-3f);
    RunFrames(5);
    EXPECT_FALSE(playing);
    EXPECT_EQ(AudioController::currentMusic(), nullptr);
    EXPECT_FLOAT_EQ(AudioLog::OfKind(Kind::StopMusic).back().value, 1.0f);
}

TEST_F(AudioTest, DirectMusicReplacesTheTrackAndLoops) {
    engine::Time::UseVirtualClock(0.1f);
    AudioController::CreateDefault();
    AudioController::SetMusicPlaylist({"MainMenu", "MainMenu2"});
    Ref<AudioObject> menu = AudioController::PlayMusicPlaylist();
    Ref<AudioObject> report = AudioController::PlayMusic("AfterActionReport");
    // The replaced track falls silent in the same call, but its object is still there to be asked;
    // it is gone a frame later.
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_FALSE(AudioController::isPlaylistPlaying());
    RunFrames(1);
    EXPECT_FALSE(menu);
    // This runs for about two track lengths, so the report can only still be playing if it loops.
    RunFrames(int(report->clipLength() / 0.1f) * 2);
    EXPECT_TRUE(report);
    EXPECT_TRUE(report->isPlaying());
    EXPECT_EQ(AudioController::GetPlayingAudioObjects().size(), 1u);
    EXPECT_EQ(engine::AudioOutput::voiceCount(), 1u);
}

TEST_F(AudioTest, MixerAcceptsOnlyItsExposedParameters) {
    auto& mixer = engine::AudioMixer::Main();
    EXPECT_TRUE(mixer.SetFloat("GameMusicAttn", -40.0f));
    // Values below the floor are accepted and clamped to -80, and the log keeps the clamped value.
    // An unknown name or a NaN is refused instead.
    EXPECT_TRUE(mixer.SetFloat("GameSoundFxAttn", -200.0f));
    EXPECT_FALSE(mixer.SetFloat("MasterAttn", 0.0f));
    EXPECT_FALSE(mixer.SetFloat("GameMusicAttn", std::nanf("")));
    float db = 0;
    EXPECT_TRUE(mixer.GetFloat("GameMusicAttn", db));
    EXPECT_EQ(db, -40.0f);
    EXPECT_TRUE(mixer.GetFloat("GameSoundFxAttn", db));
    EXPECT_EQ(db, -80.0f);
    EXPECT_FALSE(mixer.GetFloat("MasterAttn", db));
    // -40 dB is 10^(-40 / 20) = 0.01.
    EXPECT_NEAR(mixer.Gain("GameMusicAttn"), 0.01f, 1e-6f);
    EXPECT_EQ(mixer.Gain("GameSoundFxAttn"), 0.0f);
    auto calls = AudioLog::OfKind(Kind::MixerParameter);
    // The four SetFloat calls are logged, refused ones included; reading a parameter or a gain
    // adds no entry.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2].name, "MasterAttn");
    EXPECT_FALSE(calls[2].accepted);
    EXPECT_EQ(calls[1].value, -80.0f);
}

TEST_F(AudioTest, AudioSourcePlaysItsClipAndStopsWithItsObject) {
    auto component =
        engine::ComponentRegistry::Create("AudioSource", {{"clip", "UI_Swoosh"}, {"volume", 0.4}});
    auto* prototype = dynamic_cast<engine::AudioSource*>(component.get());
    ASSERT_NE(prototype, nullptr);
    ASSERT_TRUE(prototype->clip);
    EXPECT_EQ(prototype->clip->name(), "UI_Swoosh");

    Object* host = Object::Create("menuRoot");
    // The new component is made from the prototype and so brings its clip along.
    auto* source = host->AddComponent<engine::AudioSource>(*prototype);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    RunFrames(Frames(source->clip->length()) + 1);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    // Three clip lengths would have ended a single play.
    RunFrames(Frames(source->clip->length()) * 3);
    EXPECT_TRUE(source->isPlaying());
    // Deactivating the host must also release the output voice, which a looping source would
    // otherwise hold without end.
    host->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(engine::AudioOutput::voiceCount(), 0u);
    // One entry per Play() call: the repeats of the loop are not logged.
    EXPECT_EQ(AudioLog::Names(Kind::SourcePlay), (std::vector<std::string>{"UI_Swoosh", "UI_Swoosh"}));

    engine::Log::StartCapture();
    auto* silent = Object::Create("silent")->AddComponent<engine::AudioSource>();
    // Playing without a clip is reported in the log and leaves the source stopped.
    silent->Play();
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_TRUE(engine::Log::CaptureContains("has no clip"));
}

}  // namespace
