/*
 * Stores the replaceable functions through which records and screens reach the menus, and wraps
 * each in a call that tests it first. An empty function makes the call do nothing or return a
 * neutral value, so callers need no check of their own. The functions are shared static state, and
 * a reset empties them all.
 */
#include "campaign/MenuLinks.h"

#include "engine/core/ResetRegistry.h"
#include "engine/ui/Sprite.h"

// These all start empty, so the wrappers give their defaults until something is assigned.
std::function<void()> MenuLinks::headerBarChanged;
std::function<int()> MenuLinks::viewingSquad;
std::function<engine::UiAtlas*(int)> MenuLinks::iconAtlas;
std::function<void(const std::string&)> MenuLinks::slideTo;
std::function<void(bool)> MenuLinks::slidingEnabled;
std::function<void(int)> MenuLinks::startSquadCreation;
std::function<void(const engine::Ref<RurozItemListTab>&, RurozListData&)> MenuLinks::fillTab;
std::function<bool()> MenuLinks::debugMans;
std::function<void(bool)> MenuLinks::setDebugMans;
std::function<void(int32_t)> MenuLinks::setDebugStats;
std::function<int32_t()> MenuLinks::fuel;
std::function<void(engine::Sprite&, int32_t)> MenuLinks::showPortrait;

void MenuLinks::HeaderBarChanged() {
    if (headerBarChanged) headerBarChanged();
}

int MenuLinks::ViewingSquad() {
    return viewingSquad ? viewingSquad() : 0;
}

engine::UiAtlas* MenuLinks::IconAtlas(int atlas) {
    // The caller must be ready for nullptr, which is the answer when no function is installed.
    return iconAtlas ? iconAtlas(atlas) : nullptr;
}

void MenuLinks::SlideTo(const std::string& panel) {
    if (slideTo) slideTo(panel);
}

void MenuLinks::SlidingEnabled(bool enabled) {
    if (slidingEnabled) slidingEnabled(enabled);
}

void MenuLinks::StartSquadCreation(int squadIndex) {
    if (startSquadCreation) startSquadCreation(squadIndex);
}

void MenuLinks::FillTab(const engine::Ref<RurozItemListTab>& tab, RurozListData& category) {
    if (fillTab) fillTab(tab, category);
}

bool MenuLinks::DebugMans() {
    // The test for an installed function comes first, because calling an empty std::function
    // throws.
    return debugMans && debugMans();
}

void MenuLinks::SetDebugMans(bool on) {
    if (setDebugMans) setDebugMans(on);
}

void MenuLinks::SetDebugStats(int32_t stats) {
    if (setDebugStats) setDebugStats(stats);
}

int32_t MenuLinks::Fuel() {
    return fuel ? fuel() : 0;
}

void MenuLinks::ShowPortrait(engine::Sprite* sprite, int32_t portrait) {
    // The check comes before both branches, since each of them uses the sprite.
    if (!sprite) return;
    if (showPortrait)
        showPortrait(*sprite, portrait);
    else
        sprite->spriteName = "MugShot_" + std::to_string(portrait);
}

// A newly added link must be cleared here too, or its function would survive a reset and could
// call into objects that are gone.
void MenuLinks::ResetForTests() {
    headerBarChanged = nullptr;
    viewingSquad = nullptr;
    iconAtlas = nullptr;
    slideTo = nullptr;
    slidingEnabled = nullptr;
    startSquadCreation = nullptr;
    fillTab = nullptr;
    debugMans = nullptr;
    setDebugMans = nullptr;
    setDebugStats = nullptr;
    fuel = nullptr;
    showPortrait = nullptr;
}

namespace {
// Ties the same clearing to the process-wide reset.
const engine::ResetRegistration kReset{"MenuLinks", engine::ResetScope::Process,
                                       [] { MenuLinks::ResetForTests(); }};
}  // namespace
