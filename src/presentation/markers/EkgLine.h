#pragma once
#include "engine/core/Component.h"

// Scrolls the texture of a heartbeat-line graphic on the real-time clock. Lines drawn with one shared
// material move together: only the first line to run in a frame scrolls it.
class EkgLine : public engine::Component {
public:
    // Texture widths per second.
    float scrollSpeed = 1;
    static inline int lastFrameTicked = -666;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("scrollSpeed", s.scrollSpeed);
    }

    // One frame's scroll.
    void Scroll(float dt, int frame);

protected:
    void Update() override;
};
