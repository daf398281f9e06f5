#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// Knows whether the pointer is over its widget; nothing else changes on screen.
class PCHoverButton : public engine::Component {
public:
    bool isOver = false;
    engine::Vector3 hover{1.1f, 1.1f, 1.1f};
    engine::Vector3 pressed{1.05f, 1.05f, 1.05f};

    void OnHover(bool over) { isOver = over; }
    static void Register();
};
