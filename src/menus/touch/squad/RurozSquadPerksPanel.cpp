/*
 * Shows one squad slot's class perks: the record's level gives a tier, and class and tier together
 * pick the entry of kPerks whose name, description and icon are displayed. Create builds the
 * widgets under child names that Refresh and SetPerkIcon look up later, so a name changed in one
 * place must change in the other. Refresh registers with the current record and redraws everything
 * from it, while a tier button goes through ButtonPressed to SetPerkIcon alone and leaves the
 * track and dots as they are.
 */
#include "menus/touch/squad/RurozSquadPerksPanel.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/squad/RurozSoldierHeader.h"
#include "menus/touch/squad/RurozSquadStatsPanel.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/ShellSceneKit.h"

using engine::Object;

namespace {
// `key` is the string-table key of the perk's name; the same key with "Desc" appended finds its
// description.
struct Perk {
    const char* key;
    const char* icon;
};
// The position of a tier here is also its column in kPerks and the number of its "SexyDot", so the
// three must keep the same order and length.
constexpr std::array<int, 5> kTiers{5, 10, 15, 25, 30};
// The level track's full length, reached at level 30.
constexpr float kTrackLength = 911;
// By class (FireteamLeader, WeaponsSergeant, Zedezuer, Medic, DirectAction, Intelligence), then tier.
constexpr std::array<std::array<Perk, 5>, 6> kPerks{{
    {{{"closeKnit", "QV_Icons_moralBoost"},
      {"assistingFire", "UI_Icon_suppressingFire"},
      {"intimidation", "QV_Icons_hold"},
      {"drawFirePro", "QV_Icons_drawFire"},
      {"moraleBoost", "QV_Icons_moralBoost"}}},
    {{{"suppressingDamage", "UI_ICON_suppressingFire"},
      {"stronghold", "UI_ICON_cover_full"},
      {"suppressionExpert", "UI_ICON_suppressingFire"},
      {"coverBuster", "UI_ICON_cover_half"},
      {"surprise", "QV_Icons_surprise"}}},
    {{{"fragPro", "QV_Icons_grenade"},
      {"flasher", "QV_Icons_flashbang"},
      {"hardShelled", "QV_Icons_hold"},
      {"coverPro", "UI_ICON_cover_full"},
      {"catch", "QV_Icons_catch"}}},
    {{{"medpackPlus", "QV_Icons_large_med"},
      {"innocuous", "QV_Icons_sniper"},
      {"survivor", "QV_Icons_moralBoost"},
      {"stabilizePro", "QV_Icons_stabilize"},
      {"regeneration", "QV_Icons_regeneration"}}},
    {{{"underPressure", "UI_Icon_suppressingFire"},
      {"killstreak", "QV_Icons_arrowNext"},
      {"dodgeThis", "UI_ICON_marksman"},
      {"loneGunman", "QV_Icon_firstShot"},
      {"firstShot", "QV_Icon_firstShot"}}},
    {{{"lookout", "UI_ICON_marksman"},
      {"xpBoost", "QV_Icons_moralBoost"},
      {"peripheralVision", "UI_ICON_marksman"},
      {"sneaky", "QV_Icons_sniper"},
      {"ghost", "QV_Icons_ghost"}}},
}};

std::string Upper(std::string s) {
    // The cast matters because toupper is undefined for a negative char other than EOF.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

int RurozSquadPerksPanel::TierOf(int level) {
    // The tiers 5, 10, 15, 25 and 30 match none of these ranges and fall through to the last
    // return: 12 gives 10, 24 gives 15, 25 gives 25. Zero and negative levels give 5, while 31
    // stays 31, which PerkOf rejects.
    if (level >= 26 && level <= 29) return 25;
    if (level >= 16 && level <= 24) return 15;
    if (level >= 11 && level <= 14) return 10;
    if ((level >= 6 && level <= 9) || level <= 4) return 5;
    return level;
}

bool RurozSquadPerksPanel::PerkOf(int spec, int tier, std::string& key, std::string& icon) {
    // The match must be exact, so callers pass a level through TierOf first. Class 2 with tier 15
    // reads row 2, column 2: "hardShelled".
    const auto at = std::find(kTiers.begin(), kTiers.end(), tier);
    if (spec < 0 || spec >= int(kPerks.size()) || at == kTiers.end()) return false;
    const Perk& perk = kPerks[size_t(spec)][size_t(at - kTiers.begin())];
    // Written only on success; when the result is false the caller's strings keep what they held.
    key = perk.key, icon = perk.icon;
    return true;
}

engine::Vector3 RurozSquadPerksPanel::FitIcon(float w, float h) {
    if (w <= 90 && h <= 90) return {w, h, 1};
    // Keeps the proportions: 180 x 90 becomes 90 x 45, and a square takes the second form. The
    // divisor is above 90 here, because sizes within 90, zero included, have already returned.
    return w > h ? engine::Vector3{90, 90 * h / w, 1} : engine::Vector3{90 * w / h, 90, 1};
}

// Registers with the record of the squad selected now, leaving the one registered before.
void RurozSquadPerksPanel::Watch(bool on) {
    link_.Follow(this, soldierIndex, on);
}

void RurozSquadPerksPanel::Start() {
    link_.FollowSelection(this, true);
    Refresh();
}

void RurozSquadPerksPanel::OnEnable() {
    // `started` turns true only at the end of a Refresh that found a record, so enabling the panel
    // before then draws nothing.
    if (started) Refresh();
}

void RurozSquadPerksPanel::OnDestroy() {
    // Undoes the registration made by Refresh, then the one made by Start.
    Watch(false);
    link_.FollowSelection(this, false);
}

void RurozSquadPerksPanel::SetText(const std::string& child, const std::string& text) const {
    if (auto* label = RurozHelper::GetComponent<engine::Label>(gameObject(), child)) label->text = text;
}

void RurozSquadPerksPanel::Refresh() {
    // Done on each Refresh because the selected squad may have changed since the last one, and
    // before the null check so that an empty slot does not skip it.
    Watch(true);
    RurozSaveDataSquaddie* record = RurozData::Instance()->GetSquaddie(soldierIndex);
    if (!record) return;
    RurozSoldierHeader::Show(gameObject(), PlayerValues::CurrentlySelectedSquadIndex(), *record);
    // Returns the detail to the soldier's own tier, so a tier picked by button lasts only until
    // the next Refresh.
    SetPerkIcon(record->level, *record);
    for (size_t i = 0; i < kTiers.size(); ++i)
        if (Object* dot = RurozHelper::GetChild(gameObject(), "SexyDot" + std::to_string(i)))
            dot->SetActive(i == 4 ? record->level == 30 : record->level >= kTiers[i]);
    if (Object* line = RurozHelper::GetChild(gameObject(), "SexyLine")) {
        // Clamped so that a level outside 0 to 30 cannot shrink the line below its start length or
        // run it past the track.
        const float t = std::clamp(float(record->level) / 30.f, 0.f, 1.f);
        // Level 15 gives t = 0.5 and a length of 455.55, which meets the tier 15 dot that Create
        // places at 455.5.
        line->transform().setLocalScale({4, 0.1f + (kTrackLength - 0.1f) * t, 1});
    }
    started = true;
}

void RurozSquadPerksPanel::SetPerkIcon(int level, const RurozSaveDataSquaddie& record) {
    // `level` may be the soldier's own level or the number from a button; both are reduced to a
    // tier here.
    const int tier = TierOf(level);
    shownTier = tier;
    SetText("PerkLevel", std::to_string(tier));
    std::string key, icon;
    if (PerkOf(int(record.myOverridenClass()), tier, key, icon)) {
        shownKey = key, shownIcon = icon;
        SetText("PerkName", Upper(LocStrings::strings[key]));
        SetText("PerkDesc", LocStrings::strings[key + "Desc"]);
    }
    // The sprite name is set before the pixel size is read, as the size has to be that of the new
    // icon. With no perk found so far, shownIcon is empty and the sprite keeps its name.
    if (auto* sprite = RurozHelper::GetComponent<engine::Sprite>(gameObject(), "PerkIcon")) {
        if (!shownIcon.empty()) sprite->spriteName = shownIcon;
        // Sized from the sprite's own pixels, at most 90 on its longer side.
        const engine::Vector2 pixels = sprite->spritePixelSize();
        const engine::Vector3 size = FitIcon(pixels.x, pixels.y);
        sprite->width = size.x, sprite->height = size.y;
    }
}

void RurozSquadPerksPanel::ButtonPressed(const std::string& buttonId) {
    static const std::string kPrefix = "PerkButton,";
    // Searching backwards from position 0 can match only at the start, so this is a plain prefix
    // test.
    if (buttonId.rfind(kPrefix, 0) != 0) return;
    const std::string digits = buttonId.substr(kPrefix.size());
    // The empty case needs its own test, since all_of is true for an empty range and stoi would
    // then throw. Three digits at most keep stoi within int.
    if (digits.empty() || digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return;
    if (RurozSaveDataSquaddie* record = RurozData::Instance()->GetSquaddie(soldierIndex))
        SetPerkIcon(std::stoi(digits), *record);
}

RurozSquadPerksPanel* RurozSquadPerksPanel::Create(Object* parent, int soldier) {
    Object* panel = Object::Create("SquadPerksPanel" + std::to_string(soldier), parent);
    auto* perks = panel->AddComponent<RurozSquadPerksPanel>();
    perks->soldierIndex = soldier;
    // The soldier on the left, the perk shown in the middle, the tier buttons along the bottom.
    RurozSoldierHeader::Build(panel);
    // Created empty; SetPerkIcon fills them by these names.
    const std::pair<const char*, engine::Vector3> texts[] = {
        {"PerkName", {100, 130, 0}}, {"PerkDesc", {100, 60, 0}}, {"PerkLevel", {-220, 150, 0}}};
    for (const auto& [name, at] : texts) RurozMenuLayout::AddText(panel, name, "", 24, at);
    ShellSceneKit::AddChild(panel, "PerkIcon", {-220, 60, 0})->AddComponent<engine::Sprite>();
    // The level track runs left to right above the tier buttons: its holder is turned so that the fill
    // line's height (the length Refresh gives it) lies along the panel, starting at the holder.
    Object* track = ShellSceneKit::AddChild(panel, "LevelTrack", {-455, -135, 0});
    // The turn maps the holder's up direction to the panel's right, so the track runs from x =
    // -455 to 456.
    track->transform().setLocalEulerAngles({0, 0, -90});
    const auto trackPiece = [track](const std::string& name, const std::string& sprite, float length,
                                    engine::Color color, int depth) {
        engine::Sprite* s = ShellSceneKit::AddSprite(track, name, sprite, 1, 1, color, {0, 0, 0});
        // With the pivot at the bottom centre, a longer scale extends the piece away from the
        // holder only, and its start stays put.
        s->pivot = {0.5f, 0};
        s->depth = depth;
        // The sprite is 1 x 1, so the scale is its size: 4 thick and `length` long.
        s->gameObject()->transform().setLocalScale({4, length, 1});
        return s;
    };
    trackPiece("SexyLineBack", "White", kTrackLength, engine::Color(0.35f, 0.38f, 0.42f, 1), 1);
    trackPiece("SexyLine", "PerkTrackLine", 0.1f, engine::Color::white(), 2);
    const engine::Ref<RurozSquadPerksPanel> self(perks);
    for (size_t i = 0; i < kTiers.size(); ++i) {
        // The same scale as the fill line: tier 10 sits a third of the way along, at about 303.7.
        const float along = kTrackLength * float(kTiers[i]) / 30.f;
        engine::Sprite* dot = ShellSceneKit::AddSprite(track, "SexyDot" + std::to_string(i), "PerkTierDot",
                                                       26, 26, engine::Color::white(), {0, along, 0});
        // Above the back (1) and the fill line (2).
        dot->depth = 3;
        const std::string id = "PerkButton," + std::to_string(kTiers[i]);
        // Buttons are spaced evenly, 120 apart from x = -300 to 180, and so do not line up with
        // the dots, which follow the levels.
        engine::Button* b = RurozMenuLayout::AddButton(panel, id, std::to_string(kTiers[i]),
                                                       {-300.f + 120.f * float(i), -200, 0}, 100, 44);
        // `id` is copied because the loop's string is gone by the time of a click, and `self` is
        // tested before use because the handler may outlive the panel.
        b->onClick.push_back([self, id](engine::Button&) {
            if (self) self->ButtonPressed(id);
        });
    }
    return perks;
}
