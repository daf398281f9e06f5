#pragma once
#include <string_view>

#include "engine/audio/SoundSynth.h"

namespace engine {

// The table of sound recipes by audio item name. An entry's key is an item name ("UI_Click"), a prefix
// ("Equip*"), a suffix ("*Confirm", for the voice lines that follow a soldier's voice prefix) or both
// ("*Shot*").
class SoundRecipes {
public:
    SoundRecipes() = delete;

    struct Match {
        const SoundRecipe* recipe = nullptr;
        std::string_view key;  // the entry's key: the noise seed of its sound
        bool known = false;    // false: the default blip (or, for music, the default tune)
    };

    // The entry for `item`: an exact key first, else the longest matching pattern; unknown names get the
    // default blip, or the default tune when `music` is set.
    static Match Find(std::string_view item, bool music);
};

}  // namespace engine
