// The item page's lists: their sources, their order, the card grid and the selection.
#include <algorithm>
#include <utility>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Sprite.h"
#include "menus/desktop/PCMarketplaceItemCard.h"
#include "menus/desktop/PCMarketplacePage.h"
#include "menus/desktop/PCScrollBar.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"

using engine::Object;

// Builds the page's card grid from a list of catalogue entries and tracks the selected card. The
// getters for owned items and guns supply entries, the attachment filter narrows dataList, and
// setupCardsToDataList sorts it, destroys the old cards and creates new ones. Stored guns need a
// second list of ids running parallel to the entries, because two guns can share one entry, so a
// reorder has to move both together. Selecting a card then drives the stats panel and the preview
// button.
std::vector<RurozListDataItem*> PCMarketplacePage::GetOwnedItemsInCategory(
    const std::string& category) const {
    std::vector<RurozListDataItem*> out;
    RurozData* hub = RurozData::Instance();
    if (!isMarketplace && category == "Consumables") {
        // Soldier consumables are not bought piece by piece: the loadout offers the catalogue's.
        if (std::vector<RurozListDataItem*>* all = hub->GetCategory("Consumables"))
            // The catalogue's hidden "None" entry is left out: the slot list leads with its own None card.
            for (RurozListDataItem* item : *all)
                if (!item->globalConsumable && !item->hiddenFromMarketplace) out.push_back(item);
        return out;
    }
    RurozSaveDataInventory* inventory = hub->CreateInventoryObject();
    if (!inventory) return out;
    for (const std::string& name : inventory->GetCategory(category)) {
        engine::Log::Info(name);
        if (RurozListDataItem* item = hub->Get(category, name, false)) {
            // The count is written through the pointer the lookup gave, so a later call overwrites
            // it; a name the catalogue cannot resolve is left out.
            item->count = inventory->HasItem(name);
            out.push_back(item);
        }
    }
    return out;
}

// Looks through the soldiers of each created squad and stops at the first one holding the gun,
// reporting soldier 1 to 4 in owner and squad 1 to 8 in squadOwner. Both are 0 when nobody holds
// it.
bool PCMarketplacePage::GunIdInUse(int gunIndex, int& owner, int& squadOwner) {
    owner = 0;
    squadOwner = 0;
    RurozData* hub = RurozData::Instance();
    // Every squad record that can be created, not only as many as are owned: numbers have gaps.
    for (int n = 1; n <= 8; ++n) {
        auto* squad = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad" + std::to_string(n)));
        if (!squad || !squad->isCreated) continue;
        for (int k = 1; k <= 4; ++k) {
            RurozSaveDataSquaddie* s = hub->GetSquaddie(n, k);
            if (!s) {
                engine::Log::Warning("THIS CANT HAPPEN");
                continue;
            }
            if (s->gunId == gunIndex) {
                owner = k;
                squadOwner = n;
                return true;
            }
        }
    }
    return false;
}

std::vector<RurozListDataItem*> PCMarketplacePage::GetOwnedGuns(std::vector<int>& gunIds) const {
    gunIds.clear();
    std::vector<RurozListDataItem*> out;
    for (const auto& [number, record] : RurozSaveDataGuns::GunSave()) {
        int owner = 0, squad = 0;
        if (GunIdInUse(record.gunIndex, owner, squad)) continue;
        RurozListDataItem* gun = RurozData::Instance()->Get("Guns", record.baseGunId, false);
        if (!gun) continue;  // the lookup logged the unknown id
        // Entry and id are added together, after both skip tests, so index i names the same gun in
        // out and gunIds.
        out.push_back(gun);
        gunIds.push_back(record.gunIndex);
    }
    return out;
}

void PCMarketplacePage::filterDataOfAttachmentType(RurozListDataAttachment::AttachmentType attType) {
    std::vector<RurozListDataItem*> kept;
    for (RurozListDataItem* item : dataList)
        if (auto* part = dynamic_cast<RurozListDataAttachment*>(item);
            part && part->attachmentType == attType)
            kept.push_back(item);
    dataList = std::move(kept);
}

bool PCMarketplacePage::SortsBefore(const RurozListDataItem& a, const RurozListDataItem& b) {
    const int stars = PlayerValues::totalStars;
    // Stars decide only when at least one entry is still locked. With 10 stars, entries needing 5
    // and 20 sort as 5, 20, which keeps locked ones behind; entries needing 5 and 8 are both open
    // and fall through to price.
    if ((stars < a.starsRequired || stars < b.starsRequired) && a.starsRequired != b.starsRequired)
        return a.starsRequired < b.starsRequired;
    if (a.silverCost != b.silverCost) return a.silverCost < b.silverCost;
    const std::string an = a.gameObject() ? a.gameObject()->name() : a.name;
    const std::string bn = b.gameObject() ? b.gameObject()->name() : b.name;
    if (LocStrings::strings.ContainsKey(an) && LocStrings::strings.ContainsKey(bn))
        return LocStrings::strings[an] < LocStrings::strings[bn];
    return an < bn;
}

// Each pointer is dereferenced while comparing, so this has to run before setupCardsToDataList
// puts its null placeholder in front.
void PCMarketplacePage::sortDataList() {
    if (dataList.empty()) return;
    std::sort(dataList.begin(), dataList.end(),
              [](const RurozListDataItem* a, const RurozListDataItem* b) { return SortsBefore(*a, *b); });
}

// Sorts entries and gun ids as pairs, then splits them again, so each id stays with its gun.
// Entries A, B with ids 7, 3 become B, A and 3, 7 when B sorts first. If the lists differ in
// length, the surplus of the longer one is dropped.
std::vector<int> PCMarketplacePage::idiotSortDataList(const std::vector<int>& gunIds) {
    std::vector<std::pair<RurozListDataItem*, int>> pairs;
    for (size_t i = 0; i < gunIds.size() && i < dataList.size(); ++i)
        pairs.emplace_back(dataList[i], gunIds[i]);
    std::sort(pairs.begin(), pairs.end(),
              [](const auto& a, const auto& b) { return SortsBefore(*a.first, *b.first); });
    dataList.clear();
    std::vector<int> sorted;
    for (auto& [entry, id] : pairs) {
        dataList.push_back(entry);
        sorted.push_back(id);
    }
    return sorted;
}

void PCMarketplacePage::setupCardsToDataList(engine::UiAtlas* spriteAtlas, bool includeNoneButton,
                                             const std::string& category, std::vector<int> gunIds) {
    if (!gunIds.empty())
        gunIds = idiotSortDataList(gunIds);
    else
        sortDataList();
    if (backButton) backButton->SetActive(true);
    if (weaponsTabButtonHolder) weaponsTabButtonHolder->SetActive(false);
    if (gearTabButtonHolder) gearTabButtonHolder->SetActive(false);
    clearCards();
    Object* parent = viewingParent.get();
    if (!parent) return;
    auto make = [&](size_t i) {
        PCMarketplaceItemCard* card = PCMarketplaceItemCard::Create(parent);
        card->transform().setLocalScale({0.86f, 0.86f, 1});
        // Three columns, with the row taken by integer division: card 4 is column 1 of row 1, at x
        // = 180 - 170 = 10 and y = -100 + 230 = 130.
        card->transform().setLocalPosition(
            {float(i % 3) * 180.f - 170.f, float(i / 3) * -100.f + 230.f, -14.f});
        card->marketPage = this;
        if (card->sprite) card->sprite->atlas = spriteAtlas;
        cardList.emplace_back(card);
        return card;
    };
    size_t start = 0;
    if (includeNoneButton) {
        // One None entry is created on first use and kept under the page; its altCategory is
        // rewritten on each call because it serves different lists.
        if (!blankData) {
            Object* blank = Object::Create("BlankData", gameObject());
            auto* entry = blank->AddComponent<RurozListDataItem>();
            entry->name = "None";
            entry->icon = "Blank";
            blankData = blank;
        }
        auto* blank = blankData->GetComponent<RurozListDataItem>();
        blank->altCategory = category;
        // The null placeholder, and the -1 beside it, shift both lists by one so that card, entry
        // and gun id share an index; the loop below therefore starts at 1.
        dataList.insert(dataList.begin(), nullptr);
        if (!gunIds.empty()) gunIds.insert(gunIds.begin(), -1);
        PCMarketplaceItemCard* card = make(0);
        card->isBlank = true;
        card->data = blank;
        card->setData(nullptr);
        start = 1;
    }
    for (size_t i = start; i < dataList.size(); ++i) {
        PCMarketplaceItemCard* card = make(i);
        if (!gunIds.empty()) card->gunId = gunIds[i];
        card->setData(dataList[i]);
    }
    parent->transform().setLocalPosition({0, 0, 0});
    if (viewingScrolly) viewingScrolly->ResetToTop();
    // Twelve cards fill four rows of three. The placeholder counts as well, so 12 items plus None
    // make 13 and bring up the scroller.
    showScrollbar(dataList.size() > 12);
}

void PCMarketplacePage::clearCards() {
    for (const engine::Ref<PCMarketplaceItemCard>& card : cardList)
        if (card) Object::DestroyImmediate(card->gameObject());
    cardList.clear();
}

void PCMarketplacePage::hideScrollbar() {
    if (scrollBackground) scrollBackground->SetActive(false);
    if (viewingScrolly) viewingScrolly->gameObject()->SetActive(false);
}

void PCMarketplacePage::showScrollbar(bool enableViewingScrolly) {
    if (scrollBackground) scrollBackground->SetActive(true);
    if (viewingScrolly) viewingScrolly->gameObject()->SetActive(enableViewingScrolly);
}

// Catalogue goods on the buying side have no stored gun to describe; when selling or in the
// loadout, an id without a record also gives an empty string.
std::string PCMarketplacePage::getAttachmentsList(int gunId) const {
    if (isMarketplace && !isSellback) return "";
    const RurozGunSaveInfo* record = RurozSaveDataGuns::GunSave().Find(gunId);
    return record ? record->attachmentsListed() : "";
}

PCMarketplaceItemCard* PCMarketplacePage::SelectedCard() const {
    return selectedCard.get();
}

void PCMarketplacePage::selectCard(PCMarketplaceItemCard* card) {
    if (PCMarketplaceItemCard* old = selectedCard.get()) old->unhighlight();
    selectedCard = card;
    if (!card) return;
    showStats(card->data);
    card->highlight();
    // Only weapons turn the button on, as PreviewPressed ignores a selected card that holds
    // something else.
    if (dynamic_cast<RurozListDataWeapon*>(card->data) && previewButton) previewButton->SetActive(true);
}
