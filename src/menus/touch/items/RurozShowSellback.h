#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "menus/touch/items/RurozCardDisplayData.h"

namespace engine {
class UiAtlas;
}
class RurozGunSaveInfo;
class RurozItemListCustom;
class RurozListDataItem;

// The sell-back button and its screen: it fills a data-fed card list with everything the player could
// sell (the inventory's items but squads, and the custom guns no soldier carries), slides to the list's
// panel, and sells a chosen card back for a fifth of its price. Items bought in numbers sell in a chosen
// quantity; a custom gun with parts sells with them, or alone with its parts returned to the inventory.
class RurozShowSellback : public engine::Component {
public:
    // A list entry standing for a custom gun: held by number, and looked up when sold.
    struct GunNumber {
        int value = 0;
    };
    static constexpr float kSellRate = 0.2f;

    engine::Ref<RurozItemListCustom> gunList;
    std::string panelName;
    engine::UiAtlas* blankAtlas = nullptr;
    // The gun between the questions, by number (0: none).
    int selectedGun = 0;

    void OnClick();
    // The list's data source: entries (catalogue entries, GunNumber, or an empty std::any for "None")
    // and their cards.
    void GetAllList(std::vector<std::any>& aData, std::vector<RurozCardDisplayData>& aDisplay);
    void OnSellSomething(const std::any& aData);
    void OnSellItem(RurozListDataItem* entry);
    void OnSellOK();
    void OnSellGun(int gunNumber);
    void OnSellAttachements();
    void OnSellAttachmentsCancel();
    void OnSellNoAttachments();
    // A custom gun's price: its base gun's, with each fitted part's when asked.
    static int GetGunValue(const RurozGunSaveInfo& aGun, bool aIncludeAttachments);
    // The internal part ids fitted to a gun, in the order gas system, grip, IR, light, sights, suppressor,
    // trigger; empty ids left out.
    static std::vector<std::string> FittedParts(const RurozGunSaveInfo& aGun);

protected:
    void Awake() override;

private:
    // Credits the sale, shows the balance, rebuilds the list and saves every record.
    void Credit(float amount);
    RurozGunSaveInfo* SelectedGun() const;
    void RemoveGun(const RurozGunSaveInfo& gun);
};
