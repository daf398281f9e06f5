#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "campaign/RurozListDataAttachment.h"
#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

class Gun;
namespace engine {
class UiAtlas;
}
class RurozGunSaveInfo;
class RurozListDataItem;
class RurozListDataWeapon;

// The gun workbench: fits parts from the inventory to one of the player's custom guns, takes them off
// again and recolours the gun body and its parts, on a 3D preview of the gun with one card per part
// slot and the gun's ratings as stat rows read from the mounted preview. No silver changes hands here.
//
// The panel holds the gun's number, never the record: the gun map may drop or reload the record while
// the panel shows it, and every use looks it up again.
class RurozWorkbenchDetailsPanel : public engine::Component {
public:
    static constexpr const char* kPanelName = "WorkbenchDetailsPanel";
    // The atlas of the cards' own sprites ("BlankAttachment", "Blank"; content/Atlases/Workbench.json).
    static constexpr const char* kAtlasName = "Workbench";
    // The seven part cards, by RurozListDataAttachment::AttachmentType.
    static const std::array<const char*, 7> kCardNames;

    // The number of the custom gun shown (RurozSaveDataGuns::GunSave); -1 for none.
    int32_t customGunNumber = -1;
    engine::Ref<RurozListDataWeapon> baseGun;
    engine::Ref<engine::Object> previewObj;
    // The piece SetColor recolours; set by the recolour piece picker.
    EquipmentPiece::EquipmentType selectedEquipment = EquipmentPiece::EquipmentType::Grip;

    // The workbench of the menu scene (the component on "WorkbenchDetailsPanel"), or none.
    static RurozWorkbenchDetailsPanel* Find();
    // Shows the gun on the scene's workbench and scrolls there; false (and no scroll) when it is refused.
    static bool Open(RurozListDataWeapon* aBaseWeapon, int32_t aGunNumber);

    // The record of the gun shown, looked up by its number; none when there is none (any more).
    RurozGunSaveInfo* customGun() const;
    // The gun component of the preview; none without a preview.
    Gun* previewGun() const;

    // Shows a custom gun, built on `aBaseWeapon` or, when that is none, on the catalogue gun of its
    // baseGunId ("Guns", then "Premium"). A gun without a record or a catalogue gun is refused with a log
    // line and the panel keeps the gun it showed: false.
    bool SetData(RurozListDataWeapon* aBaseWeapon, int32_t aGunNumber);
    bool SetData(RurozListDataWeapon* aBaseWeapon, const RurozGunSaveInfo& aGunInfo);
    // Remounts every part slot on the preview and recomputes the stat rows.
    void RefreshGun();
    void RecalcStats();
    void AddStat(int aIndex, const std::string& aName, float aValue, const std::string& desc,
                 const std::string& attribute);
    // One card: "DISABLE" (no such slot on the base gun), "" (empty) or an "Attachments" entry name.
    void QuickSetIcon(const std::string& aAttachmentID, const std::string& aCardName);
    // Fits the part of internal id `aAttachmentId` into the slot, or empties the slot for the icon
    // "Blank". A part the inventory does not hold (counting the one just taken off this slot) is refused
    // with a log line and nothing changes: false.
    bool SetIcon(RurozListDataAttachment::AttachmentType aAttachment, const std::string& aIconName,
                 const std::string& aAttachmentId);
    // Paints the selected piece and stores the colour in the gun record; black stores 0 (the piece's
    // default colour) and rebuilds the preview. The records are saved once at the end of the frame, however
    // many colours came in it (the picker reports every change while the player drags).
    void SetColor(engine::Color aColor);
    // Writes a colour change still waiting for the end of the frame.
    void FlushPendingSave();
    // How many times the panel has saved all records (for the save-coalescing measurements).
    static int saveCount();

    // The "Attachments" entry name of a part's internal id, "" for none.
    static std::string GetDataFromAttachmentID(const std::string& aID);
    // The packed colour the record keeps for a piece type; none for a type it keeps none of.
    static int32_t* ColorField(RurozGunSaveInfo& gun, EquipmentPiece::EquipmentType type);
    static std::string* IdField(RurozGunSaveInfo& gun, RurozListDataAttachment::AttachmentType type);

    // Fills the panel "WorkbenchDetailsPanel" with its cards, preview, full-screen view, stat box and
    // colour button (RurozWorkbenchDetailsPanel_build.cpp).
    static RurozWorkbenchDetailsPanel* Build(engine::Object* panel);

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SaveAll();
    engine::Object* Child(const std::string& name) const;
    void SetCardIcon(const std::string& card, const std::string& sprite, bool touchable,
                     engine::UiAtlas* atlas);
    static engine::UiAtlas* IconAtlasOf(const std::string& entryName);

    bool savePending_ = false;
};
