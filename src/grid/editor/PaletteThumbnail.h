#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Sprite;
class UiTexture;
}  // namespace engine

// One entry of the level editor's palette: its highlight, the id it offers and a picture of its footprint.
// A click sends the entry's object name to the editor.
class PaletteThumbnail : public engine::Component {
public:
    engine::Ref<engine::Sprite> selected;
    engine::Ref<engine::Label> thingName;
    engine::Ref<engine::Sprite> thingThumb;
    engine::Ref<engine::UiTexture> thingThumbT;

    template <class S, class V>
    static void VisitFields(S&, V&) {}
};
