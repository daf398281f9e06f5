#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LoadScreen;

// Keeps a reference to the loading scene's LoadScreen; it does nothing each frame.
class LoadHelper : public engine::Component {
public:
    engine::Ref<LoadScreen> loadScript;
};
