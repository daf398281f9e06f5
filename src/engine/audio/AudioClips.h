#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// The sound of every audio item, synthesised from its recipe (SoundRecipes) on first use and kept. A name
// without a recipe gets the default blip, or the default tune for music, and is logged once.
class AudioClips {
public:
    AudioClips() = delete;

    static std::shared_ptr<const AudioClip> Get(const std::string& item, bool music = false);
    // Whether a recipe covers the name (otherwise it plays the default).
    static bool HasRecipe(const std::string& item);
    static bool IsMusic(const std::string& item);
    // Forgets every rendered clip.
    static void Clear();
};

}  // namespace engine
