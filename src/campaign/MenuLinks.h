#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class Sprite;
class UiAtlas;
}  // namespace engine
class RurozItemListTab;
class RurozListData;

// Calls from the campaign's records and the shell's screens into the menus built above them. The menus
// install each function when they register (MenuLinksInstall in menus/); until then the defaults keep the
// records working on their own, as in the headless battle, the tools and the record tests: no screen shows
// or slides, no squad is viewed or being created, no icon atlas is loaded.
class MenuLinks {
public:
    MenuLinks() = delete;

    // The header bar shows the player's silver and stars again.
    static std::function<void()> headerBarChanged;
    // The squad the squad page shows (its squadViewingIndex); 0 when none is shown.
    static std::function<int()> viewingSquad;
    // The loaded atlas holding the icons of one kind of catalogue entry (RurozListDataItem::ItemAtlas).
    static std::function<engine::UiAtlas*(int atlas)> iconAtlas;
    // The touch menus slide to the named panel.
    static std::function<void(const std::string& panel)> slideTo;
    // Whether the touch menus may slide between their panels.
    static std::function<void(bool enabled)> slidingEnabled;
    // The squad-creation screens open on an empty squad slot.
    static std::function<void(int squadIndex)> startSquadCreation;
    // A detail tab, when it still lives, lists a category's entries.
    static std::function<void(const engine::Ref<RurozItemListTab>& tab, RurozListData& category)> fillTab;
    // The debug soldiers' faction (DebugSoldiers::currDebugMans).
    static std::function<bool()> debugMans;
    static std::function<void(bool on)> setDebugMans;
    // The debug soldiers' stat level (DebugSoldiers::currDebugStats).
    static std::function<void(int32_t stats)> setDebugStats;
    // The legacy menu's fuel (CampaignProgression::fuel); 0 without the legacy menu.
    static std::function<int32_t()> fuel;
    // A sprite shows the face of portrait number `portrait`, as the recruitment painted it; without the
    // menus, the atlas's stand-in picture "MugShot_" + the number.
    static std::function<void(engine::Sprite& sprite, int32_t portrait)> showPortrait;

    // The calls themselves; an empty function acts as its default.
    static void HeaderBarChanged();
    static int ViewingSquad();
    static engine::UiAtlas* IconAtlas(int atlas);
    static void SlideTo(const std::string& panel);
    static void SlidingEnabled(bool enabled);
    static void StartSquadCreation(int squadIndex);
    static void FillTab(const engine::Ref<RurozItemListTab>& tab, RurozListData& category);
    static bool DebugMans();
    static void SetDebugMans(bool on);
    static void SetDebugStats(int32_t stats);
    static int32_t Fuel();
    static void ShowPortrait(engine::Sprite* sprite, int32_t portrait);

    // Every function back to its default.
    static void ResetForTests();
};
