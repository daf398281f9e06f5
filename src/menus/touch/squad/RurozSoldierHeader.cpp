#include "menus/touch/squad/RurozSoldierHeader.h"

#include <algorithm>
#include <cctype>

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/CharacterInfo.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/squad/RurozPortraitAtlas.h"
#include "shell/ShellSceneKit.h"
#include "shell/VykExtensions.h"

using engine::Object;

namespace {
// Works byte by byte on its own copy. The cast matters: std::toupper is undefined for a negative
// char other than EOF.
std::string Upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The experience bar's reach in its holder: the bar grows from x = -40 to at most 164 units.
constexpr float kBarFrom = -40, kBarTo = 120, kBarLength = 164;

// The sprite is one unit in size with its pivot at the middle of its left edge, so its x scale is
// its length and it grows only to the right.
engine::Sprite* Bar(Object* holder, const std::string& name, engine::Color color, int depth) {
    engine::Sprite* s = ShellSceneKit::AddSprite(holder, name, "White", 1, 1, color, {kBarFrom, 0, 0});
    s->pivot = {0, 0.5f};
    s->depth = depth;
    return s;
}
}  // namespace

// The clamp keeps the bar inside its track even if the fraction falls outside 0..1. For example,
// Lerp(-40, 120, 0.25) gives 0, and a t of 1.5 gives 120.
float RurozSoldierHeader::Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

// The common size is written first and only squad 5 overrides it, with a flatter flag. A null
// `scale` asks for the name alone; numbers outside 4..8 get the default flag.
std::string RurozSoldierHeader::FlagSprite(int squad, engine::Vector3* scale) {
    if (scale) *scale = {63.205f, 42.219f, 1};
    switch (squad) {
        case 4:
            return "QV_Sprites_flag_canada";
        case 5:
            if (scale) *scale = {63.205f, 31.6f, 1};
            return "QV_Sprites_flag_uk";
        case 6:
            return "QV_Sprites_flag_germany";
        case 7:
            return "QV_Sprites_flag_russia";
        case 8:
            return "QV_Sprites_flag_nightvane";
        default:
            return "QV_Sprites_flag_usa";
    }
}

void RurozSoldierHeader::Build(Object* panel) {
    const auto text = [panel](const char* name, engine::Vector3 at, int size) {
        RurozMenuLayout::AddText(panel, name, "", size, at);
    };
    engine::Sprite* flag = ShellSceneKit::AddSprite(panel, "UsaFlag", "QV_Sprites_flag_usa", 1, 1,
                                                    engine::Color::white(), {-610, 215, 0});
    // The sprite is made one unit in size, so this scale is its real size; Show sets it again for
    // each squad.
    flag->gameObject()->transform().setLocalScale({63.205f, 42.219f, 1});
    text("FactionText", {-450, 215, 0}, 22);
    engine::Sprite* mug =
        ShellSceneKit::AddSprite(panel, "MugFlat", "Mug0", 80, 80, engine::Color::white(), {-610, 140, 0});
    mug->atlas = &RurozPortraitAtlas::Atlas();
    text("ManName", {-450, 160, 0}, 24);
    text("ClassAndLevel", {-450, 122, 0}, 20);
    text("CurrLevel", {-560, 75, 0}, 18);
    text("NextLevel", {-370, 75, 0}, 18);
    Object* track = ShellSceneKit::AddChild(panel, "XpTrack", {-505, 45, 0});
    // The back keeps the full length, from x = -40 to 124; Show leaves it alone and scales only
    // the pieces drawn over it.
    Bar(track, "XpBack", engine::Color(0.2f, 0.24f, 0.28f, 1), 1)
        ->gameObject()
        ->transform()
        .setLocalScale({kBarLength, 16, 1});
    Bar(track, "XpBar", RurozMenuLayout::kAccent, 2);
    engine::Sprite* green = Bar(track, "ManGreenBlock", engine::Color(0.3f, 0.9f, 0.2f, 1), 3);
    green->gameObject()->transform().setLocalPosition({kBarFrom - 1, 0.32f, -4.4f});
    // The line's length is its height: turned to lie along the bar from its start.
    engine::Sprite* line = ShellSceneKit::AddSprite(track, "ManSexyLine", "White", 1, 1,
                                                    engine::Color::white(), {kBarFrom, 0, 0});
    // With the pivot at the bottom centre, the -90 degree turn swings the line's upward growth to
    // the right, starting at the bar's left edge.
    line->pivot = {0.5f, 0};
    line->depth = 4;
    line->gameObject()->transform().setLocalEulerAngles({0, 0, -90});
    ShellSceneKit::AddSprite(track, "ManTickMark", "White", 4, 22, engine::Color::white(),
                             {kBarFrom, 0.32f, 0})
        ->depth = 5;
}

// A widget that isn't found under the panel is skipped, and the rest are still filled.
void RurozSoldierHeader::Show(Object* panel, int squad, const RurozSaveDataSquaddie& record) {
    const auto setText = [panel](const char* name, const std::string& text) {
        if (auto* label = RurozHelper::GetComponent<engine::Label>(panel, name)) label->text = text;
    };
    const auto child = [panel](const char* name) { return RurozHelper::GetChild(panel, name); };
    // When the save entry is absent or of another type, the faction text keeps what it showed
    // before.
    if (auto* squadRecord = dynamic_cast<RurozSaveDataSquad*>(
            RurozData::Instance()->GetSave("Squad" + std::to_string(squad))))
        setText("FactionText", squadRecord->teamName);
    if (Object* o = child("UsaFlag")) {
        engine::Vector3 scale;
        o->SetActive(true);
        if (auto* sprite = o->GetComponent<engine::Sprite>()) sprite->spriteName = FlagSprite(squad, &scale);
        o->transform().setLocalScale(scale);
    }
    if (Object* o = child("MugFlat"))
        if (auto* sprite = o->GetComponent<engine::Sprite>())
            sprite->spriteName = RurozPortraitAtlas::SpriteName(record.portrait);
    std::string name = Upper(record.firstName) + " " + Upper(record.lastName);
    // The single name stands in only when both name parts are empty.
    if (record.firstName.empty() && record.lastName.empty()) name = Upper(record.name);
    setText("ManName", name);
    setText("ClassAndLevel", Upper(record.mySpecializationString()) + " " + VykExtensions::colOrange +
                                 "/</color> LVL " + std::to_string(record.level));
    setText("CurrLevel", "LVL " + std::to_string(record.level));
    // Level 29 shows "LVL 30" as its next level; from 30 on the label is blank.
    setText("NextLevel", record.level >= 30 ? "" : "LVL " + std::to_string(record.level + 1));

    // The experience toward the next level; nothing is pending on the header.
    const float p = CharacterInfo::staticPercentage(record.level, record.experience);
    // The tick runs over 160 units while the bar grows to 164. At p = 0.5 the tick is at 40 and
    // the bar ends near 42; at p = 1 they reach 120 and 124.
    const float tick = Lerp(kBarFrom, kBarTo, p);
    if (Object* o = child("ManTickMark")) o->transform().setLocalPosition({tick, 0.32f, -7.91f});
    // The length goes into y because the line is rotated, and the 0.1 minimum keeps the scale
    // above zero at no experience.
    if (Object* o = child("ManSexyLine")) o->transform().setLocalScale({2, Lerp(0.1f, kBarLength, p), 1});
    if (Object* o = child("XpBar")) o->transform().setLocalScale({Lerp(0.1f, kBarLength, p), 16, 1});
    if (Object* o = child("ManGreenBlock")) {
        o->transform().setLocalPosition({tick - 1, 0.32f, -4.4f});
        // The block shrinks to a sliver one unit left of the tick, at a fixed width whatever the
        // experience.
        o->transform().setLocalScale({0.1f, 16, 1});
    }
}
