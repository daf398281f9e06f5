/*
 * Tests that music and ambient sound keep to the state of the game, judged by live audio sources
 * and by the audio log. The music tests build a manager with its source and tracks, then change
 * scene or track and compare the logged starts. The ambient tests create an audio controller, wake
 * an ambient sound and run frames, because its volume is brought up to date frame by frame.
 */
#include <gtest/gtest.h>

#include "EffectsTest.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "shell/AmbientSound.h"
#include "shell/MusicManager.h"

using engine::AudioClips;
using engine::AudioLog;
using engine::AudioSource;
using engine::Object;
using Kind = engine::AudioLogEntry::Kind;

namespace {

class MusicAndAmbientTest : public EffectsTest {
protected:
    // A music manager as a scene has it: its fields are set before it wakes.
    static MusicManager* BuildMusicManager(const char* name, const char* menuTrack) {
        Object* o = Object::Create(name);
        o->SetActive(false);
        o->AddComponent<AudioSource>();
        auto* music = o->AddComponent<MusicManager>();
        // Waking starts mainMenu at once, so a track assigned after SetActive(true) would come too
        // late to be the first one played.
        music->mainMenu = AudioClips::Get(menuTrack, true);
        music->actionCam = AudioClips::Get("AfterActionReport", true);
        o->SetActive(true);
        return music;
    }
};

TEST_F(MusicAndAmbientTest, FirstManagerPlaysAcrossScenesAndLaterOnesRemoveThemselves) {
    engine::SceneManager::Register("Menu", [] { BuildMusicManager("Music", "MainMenu"); });
    engine::SceneManager::Register("Battle", [] { BuildMusicManager("Music2", "MainMenu2"); });
    ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
    MusicManager* first = MusicManager::mm.get();
    ASSERT_NE(first, nullptr);
    auto* source = first->GetComponent<AudioSource>();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip->name(), "MainMenu");

    ASSERT_TRUE(engine::SceneManager::LoadScene("Battle"));
    RunFrames(1);
    EXPECT_EQ(MusicManager::mm.get(), first);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(engine::World::FindObjectsOfType<MusicManager>().size(), 1u);
    EXPECT_EQ(Object::Find("Music2"), nullptr);
    // A single entry proves two things: the second manager never started MainMenu2, and the scene
    // change did not restart the first track.
    EXPECT_EQ(AudioLog::Names(Kind::SourcePlay), (std::vector<std::string>{"MainMenu"}));
}

TEST_F(MusicAndAmbientTest, PlayClipReplacesTheTrackAndNoClipStopsIt) {
    MusicManager* music = BuildMusicManager("Music", "MainMenu");
    auto* source = music->GetComponent<AudioSource>();
    music->PlayClip(music->actionCam);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, music->actionCam);
    EXPECT_EQ(source->time(), 0.0f);

    music->PlayClip(nullptr);
    EXPECT_FALSE(source->isPlaying());
    // The call with no clip adds no entry, since stopping is not logged as a play.
    EXPECT_EQ(AudioLog::Names(Kind::SourcePlay), (std::vector<std::string>{"MainMenu", "AfterActionReport"}));
}

TEST_F(MusicAndAmbientTest, ManagerWithoutSourceGetsOne) {
    Object* o = Object::Create("Music");
    // The object is already active, so the manager wakes inside this call and must have added its
    // source by the time it returns.
    o->AddComponent<MusicManager>();
    EXPECT_NE(o->GetComponent<AudioSource>(), nullptr);
    EXPECT_TRUE(engine::Log::CaptureContains("has no audio source"));
}

TEST_F(MusicAndAmbientTest, AmbientSoundFallsSilentWhileTheGameIsPaused) {
    engine::AudioController::CreateDefault();
    Object* o = Object::Create("Rain");
    o->SetActive(false);
    auto* ambient = o->AddComponent<AmbientSound>();
    ambient->sfxName = "AfterActionReport";
    ambient->volume = 1.7f;
    o->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(ambient->volume, 1.0f);  // clamped when it starts
    ASSERT_TRUE(ambient->piss);
    EXPECT_EQ(ambient->piss->volume(), 1.0f);

    struct Case {
        float timeScale;
        float heard;
    };
    // The cut lies between 0.049, which is silent, and 0.05, which is heard at full volume. Silent
    // and heard cases alternate, so a volume left over from the previous case fails the next one.
    for (Case c :
         {Case{0.0001f, 0.0f}, Case{1.0f, 1.0f}, Case{0.049f, 0.0f}, Case{0.05f, 1.0f}, Case{0, 0}}) {
        engine::Time::setTimeScale(c.timeScale);
        RunFrames(1);
        // Silence is volume 0 on a sound that still exists; it is not stopped, so it can be heard
        // again when time resumes.
        ASSERT_TRUE(ambient->piss);
        EXPECT_EQ(ambient->piss->volume(), c.heard) << "time scale " << c.timeScale;
    }
}

TEST_F(MusicAndAmbientTest, AmbientSoundStopsWithItsObject) {
    engine::AudioController::CreateDefault();
    Object* o = Object::Create("Rain");
    o->SetActive(false);
    auto* ambient = o->AddComponent<AmbientSound>();
    ambient->sfxName = "AfterActionReport";
    ambient->volume = 0.4f;
    o->SetActive(true);
    RunFrames(1);
    engine::Ref<engine::AudioObject> sound = ambient->piss;
    ASSERT_TRUE(sound);
    EXPECT_FLOAT_EQ(sound->volume(), 0.4f);
    // The component goes with its object, so from here the sound can be checked by name but no
    // longer through ambient.
    Object::DestroyImmediate(o);
    RunFrames(1);
    EXPECT_FALSE(engine::AudioController::IsPlaying("AfterActionReport"));
}

}  // namespace
