#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Label;
class Sprite;
class UiAtlas;
}  // namespace engine
class RurozEquipEvent;
class RurozGunSaveInfo;
class RurozJumpToEvent;
class RurozListDataItem;
class RurozWorkbenchDetailsPanel;

// One card of the item grids: an entry's name, its icon, either the owned amount or the soldier who wears
// it, and for a custom gun a wrench when it differs from its catalogue model. A press either jumps to the
// entry's detail panel (the card's RurozJumpToEvent) or, when the grid serves a soldier, equips through
// the card's RurozEquipEvent (added with the card when its maker left it out). The card's widgets are its
// descendants "Name", "Count", "Icon" and "Wrench"; values set before the card's first frame are kept and
// shown then.
class RurozItemCard : public engine::Component {
public:
    // Handed to the card's equip event (the event reads equippedBy from the card when pressed).
    engine::Ref<RurozWorkbenchDetailsPanel> workbench;
    int equippedBy = 0;
    int consumableSlot = 0;

    engine::Ref<engine::Label> labelName, labelCount;
    engine::Ref<engine::Sprite> spriteIcon;
    engine::Ref<RurozJumpToEvent> jumpToEvent;
    engine::Ref<RurozEquipEvent> equipEvent;
    engine::Color nameColor = engine::Color::white();

    const std::string& Name() const { return name_; }
    int Count() const { return count_; }
    const std::string& Icon() const { return icon_; }
    engine::UiAtlas* Atlas() const { return atlas_; }
    const std::string& JumpPanel() const { return jumpPanel_; }
    int SelectSoldierID() const { return selectSoldierID_; }
    void Name(const std::string& value);
    // A number shown in an empty or numeric label; a label holding a soldier's name is left alone.
    void Count(int value);
    // Icons are 114 high and at most 200 wide, keeping the sprite's proportions.
    void Icon(const std::string& value);
    void Atlas(engine::UiAtlas* value);
    void JumpPanel(const std::string& value);
    // Above 0 a press equips for that soldier (the equip event is enabled); otherwise it jumps to JumpPanel.
    void SelectSoldierID(int value);

    void SetData(const std::string& panelName, RurozListDataItem* entry, int soldierID);
    void SetData(const std::string& panelName, const RurozGunSaveInfo& gun, int soldierID);
    // Whether the gun's fitted parts differ from those its catalogue model comes with; false (logged)
    // when the model is in neither "Guns" nor "Premium".
    static bool IsModifiedGun(const RurozGunSaveInfo& gun);
    // The text a catalogue entry's title shows: its "_abbrev" text, else its own text, else its name.
    static std::string EntryTitle(const std::string& entryName);

protected:
    void Awake() override;
    void Start() override;

private:
    // Hands the card's equip settings to its equip event.
    void SyncEquipEvent();
    void ShowWrench(bool shown);
    bool ready_ = false;
    std::string name_, icon_, jumpPanel_;
    int count_ = 0;
    engine::UiAtlas* atlas_ = nullptr;
    int selectSoldierID_ = 0;
};
