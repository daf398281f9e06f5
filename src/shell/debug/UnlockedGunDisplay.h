#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class RurozListDataItem;

// Shows an unlocked item: its name (the short form from the string tables when there is one) in capitals
// with " UNLOCKED!", and its picture fitted into a 185 x 90 box.
class UnlockedGunDisplay : public engine::Component {
public:
    engine::Ref<engine::Sprite> gunSprite;
    engine::Ref<engine::Label> unlockedText;

    void Setup(const RurozListDataItem& data);
    // The shown size of a picture of w x h atlas pixels.
    static void FittedSize(const std::string& spriteName, float w, float h, float& width, float& height);
};
