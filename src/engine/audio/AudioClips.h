#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class FieldReader;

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

    // A field naming an audio item; an empty name keeps the clip. `music` says whether it is music,
    // else the item's name decides (IsMusic).
    struct ByName {
        std::optional<bool> music;
        bool Read(const FieldReader& f, const std::string& key, std::shared_ptr<const AudioClip>& clip) const;
    };
};

}  // namespace engine
