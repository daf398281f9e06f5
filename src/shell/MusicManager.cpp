/*
 * Keeps one music object alive across scene loads and plays one clip at a time on its audio
 * source, adding the source if the object has none.
 */
#include "shell/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "shell/ScDebug.h"

void MusicManager::Awake() {
    if (mm && mm.get() != this) {
        engine::Object::Destroy(gameObject());
        // Leaving here keeps a duplicate from taking over `mm` or starting the menu music a second
        // time.
        return;
    }
    mm = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    PlayClip(mainMenu);
}

void MusicManager::PlayClip(std::shared_ptr<const engine::AudioClip> clip) {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::Warning("MusicManager: " + gameObject()->name() + " has no audio source; one is added");
        source = gameObject()->AddComponent<engine::AudioSource>();
    }
    source->Stop();
    source->clip = std::move(clip);
    // The parameter has been moved from, so the test has to read the source's own clip.
    if (!source->clip) return;
    source->Play();
    ScDebug::Log("now playing " + source->clip->name());
}

namespace {
// The music player outlives scene loads; only a full reset lets it go.
const engine::ResetRegistration kReset{"MusicManager.mm", engine::ResetScope::Process,
                                       [] { MusicManager::mm.reset(); }};
}  // namespace
