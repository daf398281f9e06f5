#pragma once
#include <cstdint>

#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

class RurozFullscreenView;
class RurozSaveDataSquaddie;
class RurozSoldierPreview;
class RurozWorkbenchDetailsPanel;

// The recolour piece picker: a small panel of piece buttons (the gun body and its fitted parts on the
// workbench; uniform, vest and helmet for a soldier). The chosen piece closes the picker and opens the
// colour picker on the piece's colour with the actions that paint and store it.
class RurozEquipmentpicker : public engine::Component {
public:
    static RurozEquipmentpicker* Instance();
    static bool IsActive();
    static void Show(bool aShow, RurozWorkbenchDetailsPanel* aWorkbench, RurozFullscreenView* aFullscreen,
                     int aSoldierID, RurozSoldierPreview* aPreview);
    static void Show(bool aShow, RurozWorkbenchDetailsPanel* aWorkbench, RurozFullscreenView* aFullscreen) {
        Show(aShow, aWorkbench, aFullscreen, -1, nullptr);
    }
    static void Show(bool aShow, int aSoldierID, RurozSoldierPreview* aPreview) {
        Show(aShow, nullptr, nullptr, aSoldierID, aPreview);
    }
    // The colour a workbench piece starts at: its stored colour (so 0 starts at black); pure red for a
    // piece the record keeps no colour of.
    static engine::Color WorkbenchStartColor(RurozWorkbenchDetailsPanel& workbench,
                                             EquipmentPiece::EquipmentType type);

    engine::Ref<RurozWorkbenchDetailsPanel> workbench;
    engine::Ref<RurozFullscreenView> fullscreen;
    engine::Ref<RurozSoldierPreview> preview;
    int soldierID = -1;
    bool prevSlideState = true;
    EquipmentPiece::EquipmentType loadoutType = EquipmentPiece::EquipmentType::Uniform;

    void SetActiveInstance();
    // The piece was chosen; false when the workbench gun lacks the part (the message box says so).
    bool SetType(EquipmentPiece::EquipmentType aType);
    void SetLoadoutColor(engine::Color aColor);
    // Stores the packed colour in the soldier's record for the chosen clothing piece and repaints him.
    void StoreLoadoutColor(int32_t aPacked);
    // The record's colour of a uniform, vest or helmet; none for another piece.
    static int32_t* ClothingField(RurozSaveDataSquaddie& record, EquipmentPiece::EquipmentType type);

    // The picker panel "Equipmentpicker" with its piece buttons under `parent`, inactive.
    static RurozEquipmentpicker* Create(engine::Object* parent);

protected:
    void Awake() override;
    void OnDestroy() override;
};
