/*
 * Turns item names into clips through two caches: one holds finished clips by name and music flag,
 * the other holds rendered samples by recipe key. Items that match the same recipe key therefore
 * get separate clips over one sample buffer, and rendering happens once per key until Clear.
 */
#include "engine/audio/AudioClips.h"

#include <map>
#include <set>

#include "engine/audio/SoundRecipes.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct Cache {
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;  // by item and music flag
    std::map<std::string, std::shared_ptr<const std::vector<float>>, std::less<>> samples;  // by recipe key
    std::set<std::string> reported;
};

Cache& C() {
    static Cache cache;
    return cache;
}

// Hashes the recipe key with 32-bit FNV-1a, so a key hands Render the same number on every run.
// Reading bytes as unsigned keeps that true whether or not char is signed.
uint32_t Fnv1a(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Get(const std::string& item, bool music) {
    Cache& c = C();
    const std::string cacheKey = (music ? "music:" : "sfx:") + item;
    if (auto it = c.clips.find(cacheKey); it != c.clips.end()) return it->second;
    SoundRecipes::Match match = SoundRecipes::Find(item, music);
    // The set is keyed by item alone, so a name asked for both as music and as an effect is still
    // reported once.
    if (!match.known && c.reported.insert(item).second)
        Log::Warning("audio: no sound recipe for \"" + item + "\"; it plays the default " +
                     (music ? "tune" : "blip"));
    auto samples = c.samples.find(match.key);
    if (samples == c.samples.end())
        samples =
            c.samples
                .emplace(std::string(match.key), std::make_shared<const std::vector<float>>(
                                                     SoundSynth::Render(*match.recipe, Fnv1a(match.key))))
                .first;
    auto clip = std::make_shared<const AudioClip>(item, SoundSynth::kSampleRate, samples->second);
    c.clips.emplace(cacheKey, clip);
    return clip;
}

bool AudioClips::HasRecipe(const std::string& item) {
    return SoundRecipes::Find(item, false).known;
}

bool AudioClips::IsMusic(const std::string& item) {
    SoundRecipes::Match match = SoundRecipes::Find(item, false);
    return match.known && match.recipe->music;
}

// Clips still held elsewhere stay valid, since they share ownership of their samples; a later Get
// renders anew.
void AudioClips::Clear() {
    C().clips.clear();
    C().samples.clear();
    C().reported.clear();
}

namespace {
const ResetRegistration kReset{"Audio clips", ResetScope::Process, [] { AudioClips::Clear(); }};
}  // namespace

bool AudioClips::ByName::Read(const FieldReader& f, const std::string& key,
                              std::shared_ptr<const AudioClip>& clip) const {
    std::string item;
    // Returning before the assignment leaves the caller's clip as it was.
    if (!f.Read(key, item) || item.empty()) return false;
    clip = Get(item, music.value_or(IsMusic(item)));
    return true;
}

}  // namespace engine
