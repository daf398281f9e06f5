#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// One slot of the squad overview: a silhouette with a warning while the soldier is not saved, else his
// caption.
class SilhouetteHolder : public engine::Component {
public:
    engine::Ref<engine::Sprite> silhouetteGuy;
    engine::Ref<engine::Sprite> warningIcon;
    engine::Ref<engine::Label> label;

    void showSilhoutte();
    void hideSilhoutte(const std::string& soldierString);
};
