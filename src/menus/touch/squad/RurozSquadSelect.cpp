/*
 * Drives the squad selection screen: it highlights one squad and fills in its ratings, texts, flag
 * and the button that fits its state. Awake and OnEnable start from the player's selected squad,
 * while selectGuy moves the highlight to another without activating it. These paths all end in
 * setInfo, which reads currentlySelected and anySquadOwned, so both must be up to date before it
 * runs. The current screen is reachable through instance(), which is cleared on destruction and by
 * the scene reset.
 */
#include "menus/touch/squad/RurozSquadSelect.h"

#include <cctype>
#include <sstream>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/items/RurozPurchaseItemEvent.h"
#include "menus/touch/squad/RurozStatBlocks.h"
#include "menus/touch/squad/SquadSelectGuy.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"

namespace {
const engine::ResetRegistration kReset{"RurozSquadSelect", engine::ResetScope::Scene,
                                       [] { RurozSquadSelect::instance() = {}; }};

// A rating as a plain number: 52.25 or 60.
std::string Plain(float value) {
    std::ostringstream out;
    // Default stream formatting drops trailing zeros, where std::to_string would give 60.000000.
    out << value;
    return out.str();
}

bool Owned(int squad) {
    RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
    // With no inventory object the squad counts as not owned.
    return inventory && inventory->HasItem("Squad" + std::to_string(squad)) > 0;
}
}  // namespace

engine::Ref<RurozSquadSelect>& RurozSquadSelect::instance() {
    static engine::Ref<RurozSquadSelect> screen;
    return screen;
}

void RurozSquadSelect::Awake() {
    selectCurrentSquad();
    instance() = engine::Ref<RurozSquadSelect>(this);
}

void RurozSquadSelect::Start() {
    // The widgets exist by now: the action area shows the right buttons from the first frame.
    setInfo();
}

void RurozSquadSelect::OnEnable() {
    // Showing the screen again drops a squad that was only being looked at and returns to the
    // player's selected one.
    selectCurrentSquad();
}

void RurozSquadSelect::OnDestroy() {
    // Clears the reference only if it is still this screen's own, so a later screen that has
    // already registered stays registered.
    if (instance().get() == this) instance() = {};
}

std::string RurozSquadSelect::FlagFor(int squad) {
    switch (squad) {
        case 4:
            return "CanadianFlagSlim";
        case 5:
            return "UKFlagSlim";
        case 6:
            return "GermanFlagSlim";
        case 7:
            return "RussianFlagSlim";
        case 8:
            return "NightvaneFlagSlim";
        default:
            return "USFlagSlim";
    }
}

void RurozSquadSelect::Show(const std::string& name, bool shown) const {
    if (engine::Object* o = gameObject()->FindDescendant(name)) o->SetActive(shown);
}

void RurozSquadSelect::SetText(const std::string& name, const std::string& text) const {
    engine::Object* o = gameObject()->FindDescendant(name);
    if (engine::Label* l = o ? o->GetComponent<engine::Label>() : nullptr) l->text = text;
}

RurozPurchaseItemEvent* RurozSquadSelect::Purchase(const std::string& name) const {
    engine::Object* o = gameObject()->FindDescendant(name);
    return o ? o->GetComponent<RurozPurchaseItemEvent>() : nullptr;
}

void RurozSquadSelect::Highlight(int squad) {
    // Stored before the figures are updated, and kept even if none of them has this id; setInfo
    // works from this number alone.
    currentlySelected = squad;
    for (auto& guy : squadSelectGuys)
        if (SquadSelectGuy* g = guy.get()) {
            if (g->mySquadID == squad)
                g->showSelected();
            else
                g->showUnselected();
        }
}

bool RurozSquadSelect::AnySquadOwnedNow() {
    // The search stops at the first owned squad, and a true result is kept: later calls return it
    // without asking the inventory again.
    for (int n = 1; n <= PlayerValues::numTotalTeams && !anySquadOwned; ++n) anySquadOwned = Owned(n);
    return anySquadOwned;
}

void RurozSquadSelect::selectCurrentSquad() {
    int selected = PlayerValues::CurrentlySelectedSquadIndex();
    for (int n = 1; n <= PlayerValues::numTotalTeams; ++n) {
        // A selected index outside 1 to numTotalTeams highlights nothing, and currentlySelected
        // keeps its previous value.
        if (n == selected) Highlight(n);
        // Has to be settled before setInfo below, which uses it to choose between recruiting and
        // buying.
        if (!anySquadOwned) anySquadOwned = Owned(n);
    }
    setInfo();
}

void RurozSquadSelect::selectGuy(int squad) {
    Highlight(squad);
    setInfo();
}

void RurozSquadSelect::setInfo() {
    if (currentlySelected <= 0) return;
    int n = currentlySelected;
    // The cast gives null both for a missing entry and for one of another type; either way the
    // widgets keep what they showed.
    auto* entry = dynamic_cast<RurozListDataSquad*>(
        RurozData::Instance()->Get("Squads", "Squad" + std::to_string(n), false));
    if (!entry) return;
    const float averages[] = {entry->avgAccuracy(), entry->avgReaction(), entry->avgHealth(),
                              entry->avgSpeed(),    entry->avgEvasion(),  entry->avgSpecial()};
    // The order must match `averages` and the stat numbers passed to GetStatValue: row 2,
    // "health", shows avgHealth and stat 2.
    const char* const rows[] = {"accuracy", "reaction", "health", "speed", "evasion", "special"};
    for (int i = 0; i < 6; ++i) {
        SetText(std::string(rows[i]) + "ValText", Plain(averages[i]));
        engine::Object* bar = gameObject()->FindDescendant(std::string(rows[i]) + "Blocks");
        // The blocks may sit on the bar object or below it, hence the search through its children.
        if (auto* blocks = bar ? bar->GetComponentInChildren<RurozStatBlocks>() : nullptr)
            blocks->setPercent(entry->GetStatValue(i, false));
    }
    // The catalogue's names and descriptions are string-table keys; a text that is no key shows as it stands.
    const auto shown = [](const std::string& key) {
        return LocStrings::strings.ContainsKey(key) ? LocStrings::strings[key] : key;
    };
    std::string name = shown(entry->name);
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    SetText("SquadSelectName", name);
    SetText("SquadSelectDesc", shown(entry->description));

    bool owned = Owned(n);
    // The selected index alone is not enough: a squad that is not owned never counts as selected
    // here.
    bool selected = owned && PlayerValues::CurrentlySelectedSquadIndex() == n;
    bool recruited = entry->SquadExists();
    bool active = selected && recruited;
    // At most one of the three buttons shows. With nothing owned it is Recruit; an unowned squad
    // beside an owned one gets Buy and its silver price; an owned squad gets Activate, unless it
    // is both selected and recruited, when "ACTIVE" replaces the button.
    bool buy = !owned && anySquadOwned;
    bool recruit = !owned && !anySquadOwned;
    Show("RecruitSquadButton", recruit);
    Show("BuySquadButton", buy);
    Show("ActivateSquadButton", owned && !active);
    Show("SquadSilverIcon", buy);
    SetText("SquadSilverText", buy ? std::to_string(entry->silverCost) : "");
    SetText("SquadActiveText", active ? "ACTIVE" : "");
    // For an owned squad this finds the recruit button, but the check inside leaves its item
    // alone. Otherwise the visible button is pointed at the squad on display, which changes with
    // each selection.
    if (RurozPurchaseItemEvent* p = Purchase(buy ? "BuySquadButton" : "RecruitSquadButton"))
        if (buy || recruit) p->dataItem = engine::Ref<RurozListDataItem>(entry);
    // The flag's name and alpha are stored even when there is no flag widget to apply them to.
    flagSprite = FlagFor(n);
    flagAlpha = n == 6 || n == 7 ? 0.5f : 1.f;
    if (engine::Object* flag = gameObject()->FindDescendant("SquadFlag"))
        if (auto* sprite = flag->GetComponent<engine::Sprite>()) {
            sprite->spriteName = flagSprite;
            sprite->color = engine::Color(1, 1, 1, flagAlpha);
        }
}

void RurozSquadSelect::activateCurrentSquad() {
    if (currentlySelected <= 0) return;
    if (auto* entry = dynamic_cast<RurozListDataSquad*>(
            RurozData::Instance()->Get("Squads", "Squad" + std::to_string(currentlySelected), false)))
        entry->OnSelect();
    // OnSelect may change the selection and the squad's state, so the buttons and the "ACTIVE"
    // text are worked out again afterwards.
    setInfo();
}
