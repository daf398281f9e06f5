#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioCategory.h"
#include "engine/audio/AudioObject.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// The process-wide audio controller: categories, audio items played by name, and the music with its
// playlist. The first controller to wake becomes the instance and is kept across scene loads; any later
// one removes itself. The operations are static and act on the instance: without one they play nothing,
// log a warning once, and return none or false.
//
// Items are synthesised from recipes (AudioClips); every call is recorded in AudioLog. Sounds run on real
// time, so they keep going while the game's time scale is nearly stopped; a category's pitch slows them.
class AudioController : public Component {
public:
    // The template the game instantiates when no controller exists.
    static constexpr const char* kTemplatePath = "AudioManager";

    AudioController();
    AudioController(const AudioController& other);

    // Registers the "AudioController" and "AudioSource" component types and the "AudioManager" template.
    static void RegisterTypes();

    static bool DoesInstanceExist();
    static AudioController* Instance();
    // The instance, made on an object of its own when none exists.
    static AudioController& CreateDefault();

    // Categories: "SFX" and "Music" exist from the start. A new name adds one; an existing name resets it.
    AudioCategory& AddCategory(const std::string& name, float volume = 1.0f, float pitch = 1.0f,
                               const std::string& mixerParameter = "");
    const std::deque<AudioCategory>& categories() const { return categories_; }

    // "categories": a list of {"name", "volume", "pitch", "mixerParameter"}, each added with
    // AddCategory; the fields an entry leaves out keep the values of an existing category of its name.
    struct CategoryList {
        bool Read(const FieldReader& f, const std::string& key, AudioController& c) const;
    };
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("categories", s, CategoryList{});
    }
    // None (logged) for an unknown name or without a controller.
    static AudioCategory* GetCategory(const std::string& name);
    static bool SetCategoryVolume(const std::string& name, float volume);
    static float GetCategoryVolume(const std::string& name);  // 0 when unknown

    // Plays an item in its category ("SFX" unless its recipe is music), after `delay` seconds of real
    // time. Returns the playing object, or none.
    static AudioObject* Play(const std::string& item, float volume = 1.0f, float delay = 0.0f);
    static AudioObject* Play(const std::string& item, Vector3 worldPosition, float volume = 1.0f,
                             float delay = 0.0f);
    // Attached: the sound follows the object and stops when it is destroyed.
    static AudioObject* Play(const std::string& item, Transform& parent, float volume = 1.0f,
                             float delay = 0.0f);
    // Stops every playing object of the item; false when none played.
    static bool Stop(const std::string& item, float fadeOut = 0.0f);
    // Stops every sound and the music, and ends the playlist.
    static void StopAll(float fadeOut = 0.0f);
    static bool IsPlaying(const std::string& item);
    // The playing (or delayed) objects of an item; every one for "".
    static std::vector<AudioObject*> GetPlayingAudioObjects(const std::string& item = "");

    // Music: one track at a time in the "Music" category. PlayMusic replaces the current track at once,
    // loops it and ends playlist mode.
    static AudioObject* PlayMusic(const std::string& item, float volume = 1.0f, float delay = 0.0f);
    // Ends the music (fading over `fadeOut` seconds) and playlist mode; false when no music played.
    static bool StopMusic(float fadeOut = 0.0f);
    static AudioObject* currentMusic();
    // The playlist plays its entries in order, each once, and starts over after the last.
    static void SetMusicPlaylist(std::vector<std::string> items);
    static const std::vector<std::string>& musicPlaylist();
    // Starts the playlist at its first entry; none (logged) when it is empty.
    static AudioObject* PlayMusicPlaylist();
    static bool isPlaylistPlaying();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A new sound object of the category (made when missing) for the item.
    AudioObject* StartObject(const std::string& item, const std::string& category, bool music, bool loop,
                             float volume, float delay);
    AudioObject* StartMusic(const std::string& item, float volume, float delay, bool fromPlaylist);
    AudioCategory* FindCategory(const std::string& name);

    std::deque<AudioCategory> categories_;  // a deque: sounds keep pointers to their category
    std::vector<std::unique_ptr<AudioObject>> objects_;
    Ref<AudioObject> music_;
    std::vector<std::string> playlist_;
    size_t playlistIndex_ = 0;
    bool playlistPlaying_ = false;
    bool duplicate_ = false;
};

}  // namespace engine
