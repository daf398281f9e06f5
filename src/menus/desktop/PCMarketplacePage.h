#pragma once
#include <array>
#include <string>
#include <vector>

#include "campaign/RurozListDataAttachment.h"
#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/Handle.h"
#include "menus/desktop/PCMenu.h"

namespace engine {
class Label;
class Object;
class Sprite;
class UiAtlas;
}  // namespace engine
class PCMarketplaceItemCard;
class PCMenuStatDisplay;
class PCNameGunButton;
class PCScrollBar;
class PCSwatchesPanel;
class RurozGunSaveInfo;
class RurozListDataItem;
class RurozSaveDataSquaddie;

// The desktop item page. One component serves three pages, told apart by two flags: the marketplace
// (buys catalogue entries), the sell-back page (sells owned entries and stored guns nobody carries) and the
// loadout page (equips one soldier of the viewed squad). Three tabs (weapons, gear, consumables); on a tab
// a category list of item cards, a selected card's item panel and one action button. Split by concern:
// the page and its categories (.cpp), the lists and cards (_lists), the item panel and its action
// (_panel), the loadout's soldier view and gun workbench (_loadout).
class PCMarketplacePage : public PCMenu {
public:
    enum class MarketplaceTab { weapons = 0, gear = 1, consumables = 2 };
    enum class Category {
        gun = 0,
        grips,
        triggers,
        gas,
        lights,
        ir,
        optics,
        suppressors,
        clothes,
        headgear,
        facegear,
        vests,
        consumables,
        soldierConsumables,
        none
    };

    // The page shown or created last: the purchase dialog calls back through it.
    static PCMarketplacePage* instance();

    MarketplaceTab currTab = MarketplaceTab::weapons;
    Category currCategory = Category::none;
    bool onInitialPage = true;
    bool isMarketplace = true;
    bool isSellback = false;
    std::string currWeaponTabString = "WEAPONS";
    std::vector<engine::Ref<PCMarketplaceItemCard>> cardList;
    // Index-aligned with cardList; the None card's place is empty.
    std::vector<RurozListDataItem*> dataList;
    engine::Ref<PCMarketplaceItemCard> selectedCard;
    int currentSoldier = -1;
    engine::Ref<engine::Object> blankData;
    float initialYPosition = 0;
    engine::Ref<engine::Object> tempGunParent;
    bool opticAllowed = true, irAllowed = true, gripAllowed = true, lightAllowed = true,
         suppressorAllowed = true, triggerAllowed = true, gasSystemAllowed = true;
    bool equippingOnInvSlot0 = false;
    EquipmentPiece::EquipmentType typeWasEditing = EquipmentPiece::EquipmentType::Gun;

    // Scene references.
    engine::Ref<engine::Object> weaponsTab, gearTab, consumablesTab;
    engine::Ref<engine::Object> weaponsTabButtonHolder, gearTabButtonHolder;
    engine::Ref<engine::Object> weaponsTabTopOptionsHolder, gearTabTopOptionsHolder;
    engine::Ref<engine::Label> gunsLabel, opticsLabel, irLabel, gripsLabel, lightsLabel, suppressorsLabel,
        gasLabel, triggersLabel;
    engine::Ref<engine::Label> headgearLabel, facegearLabel, vestsLabel, clothesLabel;
    engine::Ref<engine::Object> backButton, prevButton, nextButton;
    engine::Ref<engine::Label> gearLabel, playerSilverLabel, playerStarLabel;
    engine::Ref<engine::Object> viewingParent;
    engine::Ref<PCScrollBar> viewingScrolly;
    engine::Ref<engine::Object> scrollBackground;
    engine::Ref<engine::Object> selectedStatsGroup, nothingSelectedGroup, hasNoStatsGroup, starsGroup;
    engine::Ref<engine::Sprite> statsBackground;
    std::vector<engine::Ref<PCMenuStatDisplay>> marketplaceStats;
    engine::Ref<engine::Label> hasNoStatsText, ownedLabel, itemSilverLabel, itemStarLabel;
    engine::Ref<engine::Sprite> purchaseButtonBackground;
    engine::Ref<engine::Label> equipPurchaseText;
    engine::Ref<PCSwatchesPanel> swatchesPanel;
    engine::Ref<engine::Object> previewButton;
    engine::Ref<engine::Label> previewItemName;
    engine::Ref<engine::Object> cpOptics, cpIr, cpGrips, cpLights, cpSupps, buttonTriggers, buttonGas;
    engine::Ref<engine::Sprite> clothesImage, facegearImage, headgearImage, vestsImage, invSlot1Image,
        invSlot2Image;
    engine::Ref<engine::Object> theManZone;
    engine::Ref<engine::Label> manLabel, manLabel2;
    engine::Ref<engine::Sprite> equippedTriggerSprite, equippedGasSystemSprite;
    engine::Ref<PCNameGunButton> nameGunButton;

    // The page (.cpp).
    void activateMenu(int num) override;
    void initialize();
    void showWeaponsTab();
    void showGearTab();
    void showConsumablesTab();
    void backToTab();
    void displayGuns(bool isRefresh);
    void displayOptics(bool isRefresh);
    void displayIRDevices(bool isRefresh);
    void displayGrips(bool isRefresh);
    void displayLights(bool isRefresh);
    void displaySuppressors(bool isRefresh);
    void displayGasSystems(bool isRefresh);
    void displayTriggers(bool isRefresh);
    void displayHeadgear(bool isRefresh);
    void displayFacegear(bool isRefresh);
    void displayVests(bool isRefresh);
    void displayClothes(bool isRefresh);
    void displayGlobalConsumables(bool isRefresh);
    void displaySwappableConsumables();
    void displayEquippableConsumables(bool isInvSlot0);
    // Every catalogue gun part in one list (no button shows it).
    void displayAttachments();
    void refreshCurrentCategory();
    static void makeActiveLabel(engine::Label* label);
    static void makeInactiveLabel(engine::Label* label);

    // The lists and cards (_lists).
    std::vector<RurozListDataItem*> GetOwnedItemsInCategory(const std::string& category) const;
    // The catalogue guns of the stored guns no soldier carries, their gun numbers in `gunIds`. A stored
    // gun whose catalogue gun is unknown is left out.
    std::vector<RurozListDataItem*> GetOwnedGuns(std::vector<int>& gunIds) const;
    static bool GunIdInUse(int gunIndex, int& owner, int& squadOwner);
    void filterDataOfAttachmentType(RurozListDataAttachment::AttachmentType attType);
    void sortDataList();
    std::vector<int> idiotSortDataList(const std::vector<int>& gunIds);
    // Negative when `a` goes first.
    static bool SortsBefore(const RurozListDataItem& a, const RurozListDataItem& b);
    void setupCardsToDataList(engine::UiAtlas* spriteAtlas, bool includeNoneButton,
                              const std::string& category, std::vector<int> gunIds);
    void clearCards();
    void hideScrollbar();
    void showScrollbar(bool enableViewingScrolly);
    std::string getAttachmentsList(int gunId) const;
    void selectCard(PCMarketplaceItemCard* card);
    PCMarketplaceItemCard* SelectedCard() const;

    // The item panel and its action (_panel).
    void hideStats();
    void showStats(RurozListDataItem* data);
    void updateSilver();
    void showPurchaseAvailable();
    void showPurchaseUnavailable();
    void PurchasePressed();
    // The price a purchase of one `data` charges.
    static int BuyPrice(const RurozListDataItem& data);

    // The soldier view and the gun workbench (_loadout).
    void ReloadMan();
    void cycleSquadMembers(bool forward);
    void toggleSlotButtons();
    void checkTriggerAndGasIcons();
    void showWeaponStats();
    void showWornGear();
    static void ResizeSprite(engine::Sprite& sprite);
    void PreviewPressed();
    void PreviewPressed(bool isColorPicker);
    void ColorPickerPressed(EquipmentPiece::EquipmentType equipmentType);
    void ExitPreviewPressed();
    void renameCurrentGun(const std::string& newName);
    // The current soldier's record and gun record; none (the gun logged) when missing.
    RurozSaveDataSquaddie* Soldier() const;
    RurozGunSaveInfo* SoldiersGun() const;

    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

public:
    // One category list's sources and answers (the .cpp's table).
    struct CategoryRow;

private:
    void ShowCategory(const CategoryRow& row, bool isRefresh);
    void ShowLabelRow(const CategoryRow* row);
    void ShowTab(MarketplaceTab tab);
    void Equip(PCMarketplaceItemCard& card);
    void UpdateSoldierView(float dt);
    // The soldier's own gun is in the preview (its parent before, tempGunParent, may be none).
    bool heldGunInPreview_ = false;
    float initialXPosition_ = 0;  // the page's own place across, kept while the preview moves it away
};
