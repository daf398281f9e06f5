#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "campaign/IRefreshable.h"
#include "campaign/RefreshLinkList.h"
#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class UiAtlas;
}

// A catalogue entry: anything the player can buy, wear, fit or play. Entries are authored data on the
// children of a catalogue category and are identified by their object name, which their `name` equals.
// Every kind answers one stat contract (count, and per row a label, a fixed key, value texts for the
// touch and desktop menus, and a bar fill or raw value) used by the detail panel, the workbench and the
// desktop marketplace.
class RurozListDataItem : public engine::Component {
public:
    enum ItemAtlas { none = 0, gun = 1, consumables = 2, gear = 3, gear2 = 4, patches = 5 };

    // The purchase swatches' palette.
    static const std::array<engine::Color, 10> colors;

    std::string name;
    std::string description;
    std::string icon;
    ItemAtlas myAtlas = none;
    int32_t silverCost = 0;
    int32_t starsRequired = 0;
    bool invisibleBeforeStarThreshold = false;
    bool visibleOnFallowby = true;
    int32_t fallowbyContentSet = 0;
    bool hiddenFromMarketplace = false;
    bool isNightvane = false;
    bool isPatch = false;
    int32_t patchID = 0;
    std::string iapLock;
    bool isGun = false;
    bool globalConsumable = false;
    bool multiPurchase = true;
    std::string personalPlayerPref;
    int32_t settingsStoreQty = 0;
    std::string altCategory;
    int32_t count = 1;
    std::string previewResourceString;
    engine::Vector3 previewPosition{463.f, -212.f, -40.f};
    float previewPositionMultiplier = 0.85f;
    float previewScale = 500.f;
    float previewScaleMultiplier = 0.85f;
    std::string previewSquadImage;
    float iconScaleMultiplier = 1.f;
    RefreshLinkList refreshList;

    virtual int SilverCostWithAccessories() const { return silverCost; }
    virtual int GetStatCount() const { return 0; }
    virtual std::string GetStatName(int) const { return "Default"; }
    virtual std::string GetAttribute(int) const { return "Default"; }
    virtual std::string GetStatDesc(int) const { return ""; }
    virtual std::string GetStatDescPC(int) const { return ""; }
    virtual float GetStatValue(int, bool) const { return 1.f; }
    // A purchase without a colour chosen (-1: no palette colour).
    bool OnPurchase(bool fromLootDrop) { return OnPurchase(-1, fromLootDrop); }
    // Buys the entry with silver; the buy buttons check the price first. An entry that is owned and may
    // not be bought again is refused: nothing is charged and false is answered. `aColor` is the palette
    // index chosen on the detail panel (-1 for none); a gun bought in one has its body in that colour.
    virtual bool OnPurchase(int aColor, bool fromLootDrop);
    // Equips the entry (or its `variant`) on soldier 1..4 of the selected squad, or of the squad the
    // desktop squad page shows; consumables go into item slot `aConsumableSlot` (1, else 2).
    virtual void OnEquip(int aSoldier, int aConsumableSlot, bool useCurrentlyViewingSquad,
                         const std::optional<std::string>& variant);
    virtual void OnSelect() { RefreshLinks(); }
    virtual bool IsSelected() const { return false; }

    // Whether the entry is left out of lists and pickers.
    bool HiddenObject() const;
    // `altCategory` when set, else the name of the category the entry sits in.
    std::string GetCategory() const;
    bool hasIconAtlas() const { return myAtlas != none; }
    // The menu root's atlas that holds the icon; none for `none` or without a menu root.
    engine::UiAtlas* getIconAtlas() const;

    void AddRefreshLink(IRefreshable* aRefreshObject) { refreshList.Add(aRefreshObject); }
    void RemoveRefreshLink(IRefreshable* aRefreshObject) { refreshList.Remove(aRefreshObject); }
    void RefreshLinks() { refreshList.RefreshAll(); }

    // Creates a custom gun from this entry; only meaningful on a gun entry. A palette index 0..9 paints its
    // body in that colour of `colors`; any other leaves the body its own colour.
    void addGun(int paletteColor = -1);

    static void ReadFields(RurozListDataItem& item, const engine::FieldReader& f);
};
