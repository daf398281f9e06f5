#pragma once
#include <array>

#include "engine/core/Handle.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine
class DoorEntryManager;

// The breach order's row on the door panel: the four soldiers' faces, each a widget named "Button," and the
// soldier index. The toolkit sends a face's press and release to the breach order (ZedezuingReorderer's
// ButtonDown and ButtonUp), which drags the faces into their slots and hands a tap on to door selection.
// Under each face his last name, his door's letter and the cross while he has none. The face the breach order
// holds in front (raised off the row while it is dragged and until it settles) is drawn over the others.
class BreachOrderRow {
public:
    static constexpr int kSoldiers = 4;

    // The row under `panel`, its origin (the slots' x are measured from it) at (x, y) in the panel.
    void build(engine::Object& panel, float x, float y, int depth);
    // Faces, names, letters and crosses as door selection holds them, and which face is in front.
    void refresh(const DoorEntryManager& doors);
    engine::Object* portrait(int soldier) const;

    engine::Ref<engine::Object> row;

private:
    struct Face {
        engine::Ref<engine::Object> button;
        engine::Ref<engine::Sprite> plate, face, crossSprite;
        engine::Ref<engine::Label> name, door;
        engine::Ref<engine::Object> cross;
    };
    // A face's widgets take the depths from `depth_` up by this many; one in front takes the next range.
    static constexpr int kFaceDepths = 4;
    void setDepths(Face& f, int depth);

    std::array<Face, kSoldiers> faces_;
    int depth_ = 0;
};
