/*
 * Runs the game's sounds through one controller: static calls look up the instance, and those that
 * play something end in StartObject, or in StartMusic for the music track. From then on objects_
 * owns the sound until Update has ticked it to its end and sweeps it out, or the controller goes,
 * so the pointers given to callers are only borrowed. music_ marks the current track among those
 * sounds, while playlistPlaying_ and playlistIndex_ tell Update whether and where to go on when it
 * runs out. A controller must have gone through Awake before the static calls can reach it.
 */
#include "engine/audio/AudioController.h"

#include <algorithm>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// An index no playlist entry can have; Update takes it to mean that entry 0 comes next.
constexpr size_t kBeforeFirst = size_t(-1);

// A function-local static is built on first use, so it does not depend on the order in which other
// statics are initialised.
Ref<AudioController>& InstanceRef() {
    static Ref<AudioController> instance;
    return instance;
}

// Without a controller nothing plays; saying so once until a controller comes or goes is enough.
bool g_warnedNoController = false;

void WarnNoController(const std::string& call) {
    if (g_warnedNoController) return;
    g_warnedNoController = true;
    Log::Warning("audio: no audio controller exists; " + call + " does nothing (reported once)");
}

// For calls that should report a missing controller. Plain queries such as IsPlaying and
// currentMusic use Instance() instead and stay silent.
AudioController* InstanceFor(const std::string& call) {
    AudioController* c = AudioController::Instance();
    if (!c) WarnNoController(call);
    return c;
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items) out += (out.empty() ? "" : ", ") + s;
    return out;
}

}  // namespace

AudioController::AudioController() {
    categories_.emplace_back("SFX", 1.0f, 1.0f, AudioMixer::kSoundFxAttenuation);
    categories_.emplace_back("Music", 1.0f, 1.0f, AudioMixer::kMusicAttenuation);
}

// Returns false only when the field itself is not a list. An entry without a name is skipped with
// a warning, and the rest are still read.
bool AudioController::CategoryList::Read(const FieldReader& f, const std::string& key,
                                         AudioController& c) const {
    const nlohmann::json* list = f.Raw(key);
    if (!list || !list->is_array()) return f.Warn(key, "is not a list");
    for (size_t i = 0; i < list->size(); ++i) {
        FieldReader entry = f.Nested((*list)[i], key, int(i));
        std::string name;
        if (!entry.Read("name", name)) {
            f.Skip(key, i, "has no name");
            continue;
        }
        float volume = 1.0f, pitch = 1.0f;
        std::string mixerParameter;
        // AddCategory overwrites everything, so the present values are loaded first as defaults.
        // An entry with only "name": "SFX" and "volume": 0.5 thus keeps the pitch and mixer
        // parameter of SFX.
        if (AudioCategory* existing = c.FindCategory(name)) {
            volume = existing->volume();
            pitch = existing->pitch();
            mixerParameter = existing->mixerParameter();
        }
        entry.Read("volume", volume);
        entry.Read("pitch", pitch);
        entry.Read("mixerParameter", mixerParameter);
        c.AddCategory(name, volume, pitch, mixerParameter);
    }
    return true;
}

// A copy (a clone of the template) takes the configuration only: no sounds, no playlist.
AudioController::AudioController(const AudioController& other)
    : Component(other), categories_(other.categories_) {}

void AudioController::RegisterTypes() {
    ComponentRegistry::Register<AudioController>("AudioController");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    Templates::Register(kTemplatePath, [](Object& root) { root.AddComponent<AudioController>(); });
}

bool AudioController::DoesInstanceExist() {
    return Instance() != nullptr;
}

// A controller waiting to be destroyed counts as none, so a new one can take over before the old
// one is gone.
AudioController* AudioController::Instance() {
    AudioController* c = InstanceRef().get();
    return c && !c->destroyPending() ? c : nullptr;
}

AudioController& AudioController::CreateDefault() {
    if (AudioController* c = Instance()) return *c;
    Object* host = Object::Create("AudioController");
    return *host->AddComponent<AudioController>();  // its Awake makes it the instance
}

void AudioController::Awake() {
    AudioController* existing = Instance();
    if (existing && existing != this) {
        // Tells Update and OnDestroy to do nothing for this controller, which never became the
        // instance.
        duplicate_ = true;
        Log::Info("audio: an audio controller exists already; the one on \"" + name() + "\" removes itself");
        Object::Destroy(gameObject());
        return;
    }
    // Also replaces an instance that is pending destruction, as Instance() did not return it
    // above.
    InstanceRef() = this;
    g_warnedNoController = false;
    Object::DontDestroyOnLoad(gameObject());
}

void AudioController::OnDestroy() {
    // If a newer controller has already taken over, the shared reference is no longer this one and
    // must be left alone.
    if (duplicate_ || InstanceRef().get() != this) return;
    objects_.clear();  // ends every voice
    InstanceRef().reset();
    g_warnedNoController = false;
}

// Ticks the sounds, then removes the finished ones, then starts the next playlist track. The order
// matters: StartMusic appends to objects_, which could reallocate the vector under the loop, so
// the loop only sets a flag.
void AudioController::Update() {
    if (duplicate_) return;
    const float dt = Time::unscaledDeltaTime();
    bool nextTrack = false;
    for (auto& object : objects_) {
        AudioObject& o = *object;
        bool running = o.Tick(dt);
        // Only a track that played to its end moves the playlist on. One of 30 seconds that was
        // stopped at 12 fails the playTime test and starts nothing.
        if (!running && &o == music_.get() && playlistPlaying_ && !o.loops() &&
            o.playTime() >= o.clipLength())
            nextTrack = true;
    }
    // Destroys the finished sounds, so any raw pointer to one of them that a caller still holds
    // dangles from here on.
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->finished_; }),
        objects_.end());
    if (nextTrack && !playlist_.empty()) {
        // With three entries the index runs 0, 1, 2 and back to 0. The emptiness test above also
        // guards the modulo against a zero divisor.
        playlistIndex_ = playlistIndex_ == kBeforeFirst ? 0 : (playlistIndex_ + 1) % playlist_.size();
        StartMusic(playlist_[playlistIndex_], 1.0f, 0.0f, true);
    }
}

AudioCategory& AudioController::AddCategory(const std::string& name, float volume, float pitch,
                                            const std::string& mixerParameter) {
    // Assigning in place keeps the category's address, so sounds already holding a pointer to it
    // take on the new settings.
    if (AudioCategory* existing = FindCategory(name)) {
        *existing = AudioCategory(name, volume, pitch, mixerParameter);
        return *existing;
    }
    return categories_.emplace_back(name, volume, pitch, mixerParameter);
}

AudioCategory* AudioController::FindCategory(const std::string& name) {
    for (AudioCategory& c : categories_)
        if (c.name() == name) return &c;
    return nullptr;
}

AudioCategory* AudioController::GetCategory(const std::string& name) {
    AudioController* c = InstanceFor("GetCategory(\"" + name + "\")");
    if (!c) return nullptr;
    AudioCategory* category = c->FindCategory(name);
    if (!category) Log::Warning("audio: no category \"" + name + "\"");
    return category;
}

bool AudioController::SetCategoryVolume(const std::string& name, float volume) {
    AudioCategory* category = GetCategory(name);
    if (!category) {
        // Only the refused call is logged here, because setVolume logs the one that reaches a
        // category.
        AudioLog::Add(
            {.kind = AudioLogEntry::Kind::CategoryVolume, .name = name, .value = volume, .accepted = false});
        return false;
    }
    category->setVolume(volume);
    return true;
}

float AudioController::GetCategoryVolume(const std::string& name) {
    AudioCategory* category = GetCategory(name);
    return category ? category->volume() : 0.0f;
}

// Each call creates a new object, so the same item can sound several times at once. A missing
// category is added at volume 1 and pitch 1 with no mixer parameter.
AudioObject* AudioController::StartObject(const std::string& item, const std::string& category, bool music,
                                          bool loop, float volume, float delay) {
    AudioCategory* cat = FindCategory(category);
    if (!cat) cat = &AddCategory(category);
    objects_.push_back(std::unique_ptr<AudioObject>(
        new AudioObject(item, AudioClips::Get(item, music), *cat, loop, volume, delay)));
    return objects_.back().get();
}

// The call is logged before the early return, so refused ones (no controller or an empty name) are
// recorded too. A music item goes into the Music category here but does not become music_: it
// neither replaces the current track nor loops, and StopMusic does not reach it.
AudioObject* AudioController::Play(const std::string& item, float volume, float delay) {
    AudioController* c = InstanceFor("Play(\"" + item + "\")");
    bool ok = c && !item.empty();
    AudioLog::Add(
        {.kind = AudioLogEntry::Kind::Play, .name = item, .value = volume, .delay = delay, .accepted = ok});
    if (!ok) return nullptr;
    bool music = AudioClips::IsMusic(item);
    return c->StartObject(item, music ? "Music" : "SFX", music, false, volume, delay);
}

AudioObject* AudioController::Play(const std::string& item, Vector3 worldPosition, float volume,
                                   float delay) {
    AudioController* c = InstanceFor("Play(\"" + item + "\")");
    bool ok = c && !item.empty();
    AudioLog::Add({.kind = AudioLogEntry::Kind::Play,
                   .name = item,
                   .value = volume,
                   .delay = delay,
                   .position = worldPosition,
                   .accepted = ok});
    if (!ok) return nullptr;
    bool music = AudioClips::IsMusic(item);
    AudioObject* o = c->StartObject(item, music ? "Music" : "SFX", music, false, volume, delay);
    // Set right after creation, before the next Update ticks the sound.
    o->point_ = worldPosition;
    return o;
}

AudioObject* AudioController::Play(const std::string& item, Transform& parent, float volume, float delay) {
    AudioController* c = InstanceFor("Play(\"" + item + "\")");
    // A transform without an object has nothing to attach to, so the call is refused like one with
    // an empty name.
    Object* host = parent.gameObject();
    bool ok = c && !item.empty() && host;
    AudioLog::Add({.kind = AudioLogEntry::Kind::Play,
                   .name = item,
                   .value = volume,
                   .delay = delay,
                   .detail = host ? host->name() : std::string(),
                   .accepted = ok});
    if (!ok) return nullptr;
    bool music = AudioClips::IsMusic(item);
    AudioObject* o = c->StartObject(item, music ? "Music" : "SFX", music, false, volume, delay);
    o->parent_ = host;
    o->attached_ = true;
    return o;
}

bool AudioController::Stop(const std::string& item, float fadeOut) {
    AudioController* c = InstanceFor("Stop(\"" + item + "\")");
    AudioLog::Add(
        {.kind = AudioLogEntry::Kind::Stop, .name = item, .value = fadeOut, .accepted = c != nullptr});
    if (!c) return false;
    bool any = false;
    // Finished sounds stay in the list until the next sweep; skipping them keeps the result false
    // when nothing was left to stop.
    for (auto& o : c->objects_)
        if (o->itemName() == item && !o->finished_) {
            o->Stop(fadeOut);
            any = true;
        }
    return any;
}

void AudioController::StopAll(float fadeOut) {
    AudioController* c = InstanceFor("StopAll");
    AudioLog::Add({.kind = AudioLogEntry::Kind::StopAll, .value = fadeOut, .accepted = c != nullptr});
    if (!c) return;
    // Cleared so that a track reaching its end during the fade does not make Update start the next
    // one.
    c->playlistPlaying_ = false;
    for (auto& o : c->objects_) o->Stop(fadeOut);
}

bool AudioController::IsPlaying(const std::string& item) {
    AudioController* c = Instance();
    return c && std::any_of(c->objects_.begin(), c->objects_.end(),
                            [&](const auto& o) { return o->itemName() == item && o->isPlaying(); });
}

// Gives borrowed pointers: use them at once rather than keep them past the next Update, which may
// destroy sounds that have finished.
std::vector<AudioObject*> AudioController::GetPlayingAudioObjects(const std::string& item) {
    std::vector<AudioObject*> out;
    if (AudioController* c = Instance())
        for (auto& o : c->objects_)
            if (!o->finished_ && (item.empty() || o->itemName() == item)) out.push_back(o.get());
    return out;
}

// Shared by PlayMusic and the playlist; callers have checked the controller and the item. A
// playlist track is started without looping, since Update waits for it to end, while a PlayMusic
// track loops.
AudioObject* AudioController::StartMusic(const std::string& item, float volume, float delay,
                                         bool fromPlaylist) {
    AudioLog::Add({.kind = AudioLogEntry::Kind::PlayMusic,
                   .name = item,
                   .value = volume,
                   .delay = delay,
                   .detail = fromPlaylist ? "playlist" : "",
                   .accepted = true});
    if (AudioObject* old = music_.get()) old->Stop();
    AudioObject* o = StartObject(item, "Music", true, !fromPlaylist, volume, delay);
    // From here the old track no longer matches music_ in Update, so its end cannot move the
    // playlist on.
    music_ = o;
    return o;
}

AudioObject* AudioController::PlayMusic(const std::string& item, float volume, float delay) {
    AudioController* c = InstanceFor("PlayMusic(\"" + item + "\")");
    if (!c || item.empty()) {
        // Logged here only on refusal, as StartMusic logs the accepted call. A refused call leaves
        // the current music and playlist mode as they were.
        AudioLog::Add({.kind = AudioLogEntry::Kind::PlayMusic,
                       .name = item,
                       .value = volume,
                       .delay = delay,
                       .accepted = false});
        return nullptr;
    }
    c->playlistPlaying_ = false;
    return c->StartMusic(item, volume, delay, false);
}

bool AudioController::StopMusic(float fadeOut) {
    AudioController* c = InstanceFor("StopMusic");
    AudioLog::Add({.kind = AudioLogEntry::Kind::StopMusic, .value = fadeOut, .accepted = c != nullptr});
    if (!c) return false;
    // Playlist mode ends even when no track is found and the result is false.
    c->playlistPlaying_ = false;
    AudioObject* music = c->music_.get();
    if (!music) return false;
    music->Stop(fadeOut);
    return true;
}

AudioObject* AudioController::currentMusic() {
    AudioController* c = Instance();
    AudioObject* music = c ? c->music_.get() : nullptr;
    // A finished track can remain in objects_ until Update sweeps it, so it is filtered out here.
    return music && !music->finished_ ? music : nullptr;
}

// Neither starts playback nor cuts off the current track. Join has to run before the items are
// moved into playlist_, or the log would show an empty list.
void AudioController::SetMusicPlaylist(std::vector<std::string> items) {
    AudioController* c = InstanceFor("SetMusicPlaylist");
    AudioLog::Add(
        {.kind = AudioLogEntry::Kind::SetPlaylist, .detail = Join(items), .accepted = c != nullptr});
    if (!c) return;
    c->playlist_ = std::move(items);
    c->playlistIndex_ = kBeforeFirst;  // a playlist already playing goes on with the new first entry
}

const std::vector<std::string>& AudioController::musicPlaylist() {
    // Gives the returned reference something lasting to refer to when there is no controller.
    static const std::vector<std::string> none;
    AudioController* c = Instance();
    return c ? c->playlist_ : none;
}

AudioObject* AudioController::PlayMusicPlaylist() {
    AudioController* c = InstanceFor("PlayMusicPlaylist");
    if (!c) return nullptr;
    // Checked before any state changes, so an empty playlist leaves the current music playing.
    if (c->playlist_.empty()) {
        Log::Warning("audio: the music playlist is empty; nothing plays");
        return nullptr;
    }
    c->playlistPlaying_ = true;
    // Starts from the first entry on each call, even when the playlist is already in progress.
    c->playlistIndex_ = 0;
    return c->StartMusic(c->playlist_[0], 1.0f, 0.0f, true);
}

bool AudioController::isPlaylistPlaying() {
    AudioController* c = Instance();
    return c && c->playlistPlaying_;
}

namespace {
// Lets the next controller to wake become the instance, and lets the missing-controller warning
// appear again.
void ResetAudioController() {
    InstanceRef().reset();
    g_warnedNoController = false;
}
const ResetRegistration kReset{"Audio controller", ResetScope::Process, ResetAudioController};
}  // namespace

}  // namespace engine
