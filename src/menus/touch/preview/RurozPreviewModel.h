#pragma once
#include <string>

namespace engine {
class Object;
}
class Gun;
class RurozListDataItem;

// The 3D previews of the item screens at an entry's previewResourceString ("Equipment/Guns/MK_" + id,
// "Equipment/Attachments/MK_" + id, "Equipment/Gear/MK_" + id): the equipment's own procedural model (a
// gun body carrying the battle's Gun, parts and gear as smaller coloured shapes) with, on a gun, a visible
// mount marker for each part slot its catalogue entry offers.
class RurozPreviewModel {
public:
    RurozPreviewModel() = delete;

    // A new copy of the model at `path` under `parent` (none for a root object); none, logged, when no
    // model exists there.
    static engine::Object* Instantiate(const std::string& path, engine::Object* parent);
    // The preview of a catalogue entry (its previewResourceString).
    static engine::Object* ForEntry(const RurozListDataItem& entry, engine::Object* parent);
    // The colour clothing shows in the menus before the player dyes it, packed.
    static int GearColor();
    // Gives every part fitted on the gun its kind's preview colour (and default colour); the workbench
    // paints the player's colours over it.
    static void PaintParts(Gun& gun);
};
