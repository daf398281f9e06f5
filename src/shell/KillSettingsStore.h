#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// Wipes the whole settings store once when the game's data version rises above the one stored under
// "DataVersion", so that records of an incompatible older layout are not read. It then sets the time
// scale to 1, makes sure the audio manager exists and starts the menu music.
class KillSettingsStore : public engine::Component {
public:
    int32_t version = 0;

protected:
    void Start() override;

public:
    // The authored fields (see engine/core/FieldTable.h).
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("version", s.version);
    }
};
