#pragma once
#include "engine/core/Component.h"

// Scene dressing of one faction: on creation the object removes itself unless the legacy menu's
// faction flag names its faction (flag set: the first faction stays; flag clear: JTF2 stays).
class DeleteMeIf : public engine::Component {
public:
    bool isJtf2 = false;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("isJtf2", s.isJtf2);
    }

protected:
    void Awake() override;
};
