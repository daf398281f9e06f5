/*
 * Lists the owned parts of one kind as buttons and passes the chosen one to the workbench. Update
 * compares a text snapshot of the stock with the one last shown and rebuilds all buttons when they
 * differ. A click runs Choose, which calls the workbench's SetIcon and scrolls back; it does not
 * touch the buttons, so the list catches up in a later Update.
 */
#include "menus/touch/workbench/RurozWorkbenchPartList.h"

#include <algorithm>

#include "campaign/RurozData.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/items/RurozItemCard.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"

using engine::Object;

namespace {
const char* kButtons = "Parts";

// Inventory names that don't resolve to an attachment entry fail the cast and are skipped.
// Signature and Rebuild both go through here, so the snapshot covers exactly the parts that get
// buttons.
std::vector<RurozListDataAttachment*> OwnedOfType(RurozListDataAttachment::AttachmentType type) {
    std::vector<RurozListDataAttachment*> out;
    RurozData* hub = RurozData::Instance();
    for (const std::string& name : hub->CreateInventoryObject()->GetCategory("Attachments")) {
        auto* part = dynamic_cast<RurozListDataAttachment*>(hub->Get("Attachments", name, false));
        if (part && part->attachmentType == type) out.push_back(part);
    }
    return out;
}
}  // namespace

// `type` indexes kCardNames directly, so it must be one of the seven kinds. Spaces are dropped: a
// card "A B" would give "ABList".
std::string RurozWorkbenchPartList::PanelName(RurozListDataAttachment::AttachmentType type) {
    std::string card = RurozWorkbenchDetailsPanel::kCardNames[size_t(type)];
    card.erase(std::remove(card.begin(), card.end(), ' '), card.end());
    return card + "List";
}

// Counts are included so that a change in quantity alone also triggers a rebuild: "A=2;B=1;"
// becomes "A=1;B=1;".
std::string RurozWorkbenchPartList::Signature() const {
    std::string s;
    RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
    for (RurozListDataAttachment* part : OwnedOfType(ofType))
        s += part->gameObject()->name() + "=" + std::to_string(inventory->HasItem(part->gameObject()->name())) + ";";
    return s;
}

// built_ covers the empty case: with no owned parts the signature is "", equal to the initial
// shown_, and without the flag the NONE button would never appear.
void RurozWorkbenchPartList::Update() {
    // The inventory changes elsewhere (buying, selling, fitting): the list follows it while shown.
    if (!built_ || Signature() != shown_) Rebuild();
}

void RurozWorkbenchPartList::Rebuild() {
    shown_ = Signature();
    built_ = true;
    // Removed at once, because the new holder takes the same name and FindChild must not meet the
    // old one.
    if (Object* old = gameObject()->FindChild(kButtons)) Object::DestroyImmediate(old);
    Object* holder = Object::Create(kButtons, gameObject());
    RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
    float y = 150;
    int i = 0;
    for (RurozListDataAttachment* part : OwnedOfType(ofType)) {
        const std::string name = part->gameObject()->name();
        // The catalogue's display name, as the shop's cards show it; the object name stays the part's id.
        std::string caption = RurozItemCard::EntryTitle(part->name.empty() ? name : part->name) + "  x" +
                              std::to_string(inventory->HasItem(name));
        engine::Button* button = RurozMenuLayout::AddButton(holder, "Part" + std::to_string(i++), caption, {0, y, 0}, 520);
        // The name is copied since the loop's string is gone by the time of a click, and the
        // reference is tested before use. Clicks during a scroll are ignored; without a slider
        // they count.
        button->onClick.push_back([self = engine::Ref<RurozWorkbenchPartList>(this), name](engine::Button&) {
            RurozUISlider* root = RurozUISlider::Instance();
            if (self && (!root || root->NotScrolling())) self->Choose(name);
        });
        y -= 72;
    }
    // NONE follows the last part: with three parts at 150, 78 and 6 it sits at -66, with none at
    // 150.
    engine::Button* none = RurozMenuLayout::AddButton(holder, "NoPart", "NONE", {0, y, 0}, 520);
    none->onClick.push_back([self = engine::Ref<RurozWorkbenchPartList>(this)](engine::Button&) {
        RurozUISlider* root = RurozUISlider::Instance();
        if (self && (!root || root->NotScrolling())) self->Choose("");
    });
}

// Without a workbench nothing happens, not even the scroll. Otherwise the screen returns to the
// workbench even if the entry is unknown or SetIcon refuses, so only the result tells whether the
// change was made.
bool RurozWorkbenchPartList::Choose(const std::string& entryName) {
    RurozWorkbenchDetailsPanel* bench = RurozWorkbenchDetailsPanel::Find();
    if (!bench) return false;
    bool done = false;
    if (entryName.empty()) {
        done = bench->SetIcon(ofType, "Blank", "");
    } else if (auto* part = dynamic_cast<RurozListDataAttachment*>(
                   RurozData::Instance()->Get("Attachments", entryName, false))) {
        // Buttons carry the catalogue name, but SetIcon expects the internal id, hence the lookup.
        done = bench->SetIcon(ofType, part->icon, part->internalAttachmentId);
    }
    if (RurozUISlider* root = RurozUISlider::Instance()) root->ScrollTo(RurozWorkbenchDetailsPanel::kPanelName);
    return done;
}
