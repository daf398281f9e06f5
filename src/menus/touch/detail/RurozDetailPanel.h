#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "campaign/IRefreshable.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Gun;
class RurozDetailPanelColors;
class RurozEquipTab;
class RurozGunSaveInfo;
class RurozListDataItem;
class RurozListDataWeapon;

// One full-screen panel showing a single catalogue entry: title, description, price and star need, a
// preview (3D model, icon or squad picture), the stat lines with the soldier summary row, and the row of
// buttons that buy, select, equip or swap it. Without an equip handler it is a shop panel; with one it
// dresses soldier `equipToID`; an after-action panel shows no price and no buy or equip row. The panel
// observes its entry and rebuilds whenever the entry reports a change.
//
// The widgets are found by name below the panel (see RurozDetailPanelLayout for the names).
class RurozDetailPanel : public engine::Component, public IRefreshable {
public:
    engine::Ref<RurozListDataItem> data;
    // The custom gun shown in equip mode, by gun number: a record looked up on use, so a sold gun or a
    // reloaded gun map never leaves the panel holding a dangling record.
    std::optional<int32_t> customGunId;
    engine::Ref<RurozEquipTab> equipTab;
    int equipToID = 0;
    int equippedBy = 0;
    // Soldier 1..4 the stats are compared with; -1 for none.
    int compareGuy = -1;
    // Builds one stat line (children "Name", "Description", "StatBlocks").
    std::function<engine::Object*()> statTemplate;
    engine::Ref<engine::Label> cosmeticText;
    engine::Ref<engine::Object> statBox;
    engine::Ref<engine::Object> previewObj;
    std::string previewObjName;
    engine::Ref<RurozDetailPanelColors> colorOptions;
    std::array<engine::Ref<engine::Sprite>, 4> squadPortraits;
    std::array<engine::Ref<engine::Sprite>, 4> squadBackgrounds;
    std::array<engine::Ref<engine::Label>, 4> squadLastNames;
    std::array<engine::Ref<engine::Label>, 4> squadFunStatComparisons;
    engine::Ref<engine::Object> modSlotsStuff;
    std::array<engine::Ref<engine::Sprite>, 7> modSlotIcons;
    std::array<engine::Ref<engine::Label>, 7> modSlotDiffs;
    engine::Ref<engine::Label> gunDamageLabel;
    engine::Ref<engine::Object> specialZone;
    engine::Ref<engine::Label> specialsLabel;
    engine::Ref<engine::Label> specialsDisclaimer;
    bool isAarPanel = false;
    engine::Ref<engine::Object> aarEquipButton;

    // The next stat computation rebuilds the menu soldier models even when their squad is shown; set at
    // start-up and by every squad creation.
    static bool& firstTimeAfterCreation();

    // The palette index chosen on the panel's swatches, which the buy button hands to the purchase; -1
    // while none is chosen.
    int selectedColor() const { return selectedColor_; }
    void selectedColor(int value) { selectedColor_ = value; }

    // The custom gun shown, looked up by its number; none when there is none (or it is gone).
    RurozGunSaveInfo* customGun() const;
    // The custom gun shown when its number is not 0 (gun 0 is the catalogue gun itself).
    RurozGunSaveInfo* shownCustomGun() const;

    void SetData(RurozListDataItem* aData);
    void Refresh() override;
    void RefreshPurchaseData();
    void LoadPreviewResource();
    void RecalcStats();
    void ManClicked(int manIndex);
    bool ShouldShowEquipButton() const;
    void goToWorkbench();
    // The preview's gun component; none for icons, gear and squads.
    Gun* PreviewGun() const;

    // Registers the parameterless operations the scene's buttons call by name.
    static void RegisterMessages();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetTitle();
    void PlaceNonGunWidgets();
    void MakeIconPreview();
    void ShowSquadPicture();
    // Takes the catalogue model's parts off the preview gun and fits the shown gun's.
    void FitPreviewGun(Gun& gun) const;
    void DestroyPreview();
    // RurozDetailPanel_swatches.cpp: the palette a gun is bought in, under "Colors".
    void ShowPaletteSwatches();
    // RurozDetailPanel_purchase.cpp
    void ShowEquipState(int owned);
    void ShowCatalogueState(bool owned, int ownedCount);
    void PrepareEquipButton();
    void SetButtonKey(const std::string& key, bool firstLabelOfPanel);
    void PriceBlock(bool owned);
    // RurozDetailPanel_stats.cpp
    void GunStats(Gun& previewGun);
    void OtherStats();
    void BonusBlock();
    void AddStat(int aIndex, const std::string& aName, float aValue, const std::string& desc,
                 const std::string& attribute, float oldValue, bool isGas);
    void AddStat(int aIndex, const std::string& aName, float aValue, const std::string& desc,
                 const std::string& attribute, bool isGas);
    engine::Object* StatLine(int aIndex, const std::string& attribute, bool isGas, const std::string& aName,
                             const std::string& desc);

    engine::Object* Child(const std::string& name) const;
    engine::Label* LabelOf(const std::string& name) const;
    void Show(const std::string& name, bool shown) const;
    void SetText(const std::string& name, const std::string& text) const;

    int selectedColor_ = 0;
    bool observing_ = false;
};
