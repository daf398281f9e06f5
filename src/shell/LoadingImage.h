#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

// Marks the loading scene's picture; it holds the sprite and does nothing itself.
class LoadingImage : public engine::Component {
public:
    engine::Ref<engine::Sprite> image;
};
