/*
 * Spends one soldier's skill points on his six ratings and shows his bars and lifetime counters.
 * Create builds the children by name and wires the buttons to ButtonPressed. Refresh ties link_ to
 * the selected squad's record and loads its points; plus and minus then move points between
 * skillPointsLocal and statsAddition without touching the record, until SaveUpgradedStats adds
 * them to it. One index 0..5 ties together the child names, button ids, statsAddition,
 * GetRatingByStatIndex and NameKey, so a change of order must be made in all of them.
 */
#include "menus/touch/squad/RurozSquadStatsPanel.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/CharacterInfo.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/squad/RurozSoldierHeader.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/ShellSceneKit.h"
#include "shell/VykExtensions.h"

using engine::Object;
using Spec = CharacterInfo::EnumeratedSpec;

namespace {
// The cast matters: toupper is undefined for negative values, which bytes above 127 give where
// char is signed.
std::string Upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A rating bar's reach in its track: it grows from x = -40 to at most 188 units; its end mark runs to 145.
constexpr float kBarFrom = -40, kTickTo = 145, kBarLength = 188;

// A 1x1 sprite with its pivot at the middle of its left edge: its scale is its size in units, and
// a larger x scale extends it to the right only.
engine::Sprite* BarSprite(Object* track, const std::string& name, engine::Color color, int depth) {
    engine::Sprite* s = ShellSceneKit::AddSprite(track, name, "White", 1, 1, color, {kBarFrom, 0, 0});
    s->pivot = {0, 0.5f};
    s->depth = depth;
    return s;
}

// One rating's bar under its name: the track, the rating, the points pending on it, the line along the
// rating and its end mark.
void BuildBar(Object* panel, int i, engine::Vector3 at) {
    const std::string n = std::to_string(i);
    Object* track = ShellSceneKit::AddChild(panel, "SkillTrack" + n, at);
    BarSprite(track, "SkillBack" + n, engine::Color(0.2f, 0.24f, 0.28f, 1), 1)
        ->gameObject()
        ->transform()
        .setLocalScale({kBarLength, 16, 1});
    BarSprite(track, "SkillBar" + n, RurozMenuLayout::kAccent, 2);
    BarSprite(track, "GreenBlock" + n, engine::Color(0.3f, 0.9f, 0.2f, 1), 3);
    // The line's length is its height: turned to lie along the bar from its start.
    engine::Sprite* line = ShellSceneKit::AddSprite(track, "SexyLine" + n, "White", 1, 1,
                                                    engine::Color::white(), {kBarFrom, 0, 0});
    // The pivot is the middle of the bottom edge, so after the -90 degree turn the sprite's height
    // runs to the right from kBarFrom. UpdateStatBars therefore puts the rating's length into the
    // y scale.
    line->pivot = {0.5f, 0};
    line->depth = 4;
    line->gameObject()->transform().setLocalEulerAngles({0, 0, -90});
    ShellSceneKit::AddSprite(track, "TickMark" + n, "White", 4, 22, engine::Color::white(),
                             {kBarFrom, 0.32f, 0})
        ->depth = 5;
}
}  // namespace

// Follows the selection at the moment of the call, so it can differ from LoadedRecord between a
// squad change and the next Refresh.
RurozSaveDataSquaddie* RurozSquadStatsPanel::Record() const {
    return RurozData::Instance()->GetSquaddie(PlayerValues::CurrentlySelectedSquadIndex(), soldierIndex);
}

// Null until a refresh has linked a record; callers must test it.
RurozSaveDataSquaddie* RurozSquadStatsPanel::LoadedRecord() const {
    return link_.record(soldierIndex);
}

// Returns a reference so that the same mapping serves reading the bars and adding the points in
// SaveUpgradedStats.
int& RurozSquadStatsPanel::GetRatingByStatIndex(RurozSaveDataSquaddie& r, int index) {
    switch (index) {
        case 0:
            return r.reaction;
        case 1:
            return r.accuracy;
        case 2:
            return r.speed;
        case 3:
            return r.health;
        case 4:
            return r.special;
        default:
            return r.evasion;
    }
}

std::string RurozSquadStatsPanel::NameKey(const RurozSaveDataSquaddie& record, int index) {
    static const char* kKeys[] = {"reaction", "accuracy", "speed", "health", "", "evasion"};
    // The special rating bypasses the table because its name depends on the class. Other indexes
    // are clamped, so 7 gives "evasion", in step with the default of GetRatingByStatIndex.
    if (index != 4) return kKeys[std::clamp(index, 0, 5)];
    switch (record.myOverridenClass()) {
        case Spec::Zedezuer:
            return "explosives";
        case Spec::DirectAction:
            return "intimidation";
        case Spec::FireteamLeader:
            return "leadership";
        case Spec::Intelligence:
            return "intuition";
        case Spec::Medic:
            return "firstAid";
        case Spec::WeaponsSergeant:
            return "proficiencyShort";
    }
    // Classes without a case above share the key of WeaponsSergeant.
    return "proficiencyShort";
}

// Registers with the record of the squad selected now, leaving the one registered before.
void RurozSquadStatsPanel::Watch(bool on) {
    link_.Follow(this, soldierIndex, on);
}

void RurozSquadStatsPanel::Start() {
    // Linked to the selection as well as to the soldier's record, because the record of the old
    // squad says nothing about a switch to another one.
    link_.FollowSelection(this, true);
    Refresh();
}

void RurozSquadStatsPanel::OnEnable() {
    // Before the first refresh, Start does the loading; later openings reload here, as the record
    // may have changed while the panel was closed.
    if (started) Refresh();
}

void RurozSquadStatsPanel::OnDisable() {
    // Before the first refresh the panel holds no soldier's points: writing would put 0 over his.
    if (started) SaveUpgradedStats();
}

// Both links hold a plain pointer to this panel, so they are dropped before it goes away.
void RurozSquadStatsPanel::OnDestroy() {
    Watch(false);
    link_.FollowSelection(this, false);
}

void RurozSquadStatsPanel::Update() {
    // Pending points are never negative, so the sum is above 0 exactly when there is something to
    // confirm.
    const int pending = std::accumulate(statsAddition.begin(), statsAddition.end(), 0);
    if (Object* confirm = RurozHelper::GetChild(gameObject(), "ConfirmButton"))
        confirm->SetActive(pending > 0);
}

void RurozSquadStatsPanel::SetText(const std::string& child, const std::string& text) const {
    if (auto* label = RurozHelper::GetComponent<engine::Label>(gameObject(), child)) label->text = text;
}

void RurozSquadStatsPanel::Refresh() {
    // Must come first: UpdateStatBars reads the record through the link. If the selected squad has
    // no such soldier the link stays empty, and the buttons and saving then do nothing.
    Watch(true);
    RurozSaveDataSquaddie* record = Record();
    if (!record) {
        engine::Log::Warning("skill points: no record for soldier " + std::to_string(soldierIndex));
        return;
    }
    RurozSoldierHeader::Show(gameObject(), PlayerValues::CurrentlySelectedSquadIndex(), *record);
    // Unsaved points are discarded here, so a caller that wants to keep them has to save before
    // refreshing.
    statsAddition.fill(0);
    skillPointsLocal = record->skillPoints;
    UpdateStatBars();
    for (int i = 0; i < 6; ++i)
        SetText("SkillName" + std::to_string(i), Upper(LocStrings::strings[NameKey(*record, i)]));
    SetText("Kills", std::to_string(record->lifetimeKills));
    SetText("Assists", std::to_string(record->lifetimeAssists));
    SetText("DamageTaken", std::to_string(record->lifetimeDamageTaken));
    SetText("SpecialActions", std::to_string(record->lifetimeSpecialActions));
    started = true;
}

void RurozSquadStatsPanel::UpdateStatBars() {
    RurozSaveDataSquaddie* record = LoadedRecord();
    if (!record) return;
    // Moves and scales a named child; a name that isn't found is skipped.
    const auto place = [this](const std::string& name, engine::Vector3 at, engine::Vector3 scale) {
        if (Object* o = RurozHelper::GetChild(gameObject(), name)) {
            o->transform().setLocalPosition(at);
            o->transform().setLocalScale(scale);
        }
    };
    const auto Lerp = RurozSoldierHeader::Lerp;
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        // Pending points count as if already spent: a rating of 40 with 20 pending reads 60/100.
        const int rating = GetRatingByStatIndex(*record, i) + statsAddition[size_t(i)];
        SetText("SkillAmount" + n,
                VykExtensions::colLime + std::to_string(rating) + "/</color><color=gray>100</color>");
        const float e = float(rating) / 100.f;
        // For a rating of 60, e is 0.6 and the mark stands at -40 + 185 * 0.6 = 71, while the bar
        // is about 112.8 long. At 0 the bar keeps a length of 0.1.
        const float tick = Lerp(kBarFrom, kTickTo, e);
        place("TickMark" + n, {tick, 0.32f, -7.91f}, {1, 1, 1});
        place("SexyLine" + n, {kBarFrom, 0, 0}, {2, Lerp(0.1f, kBarLength, e), 1});
        place("SkillBar" + n, {kBarFrom, 0, 0}, {Lerp(0.1f, kBarLength, e), 16, 1});
        place("GreenBlock" + n, {tick - 1, 0.32f, -4.6f},
              {Lerp(0.1f, kBarLength, float(statsAddition[size_t(i)]) / 100.f), 16, 1});
    }
    SetText("SkillPointsRemaining", "+" + std::to_string(skillPointsLocal));
}

void RurozSquadStatsPanel::ButtonPressed(const std::string& buttonId) {
    if (buttonId == "ConfirmButton") {
        // Saving comes before the refresh, which would otherwise zero the points just confirmed.
        SaveUpgradedStats();
        Refresh();
        return;
    }
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    const bool plus = buttonId.rfind("Plus,", 0) == 0;
    const bool minus = buttonId.rfind("Minus,", 0) == 0;
    if (!plus && !minus) return;
    // The prefixes are 5 and 6 characters long, so "Plus,3" and "Minus,3" both leave "3".
    const std::string digits = buttonId.substr(plus ? 5 : 6);
    // Exactly one digit from 0 to 5 passes, which keeps the index inside statsAddition.
    if (digits.size() != 1 || digits[0] < '0' || digits[0] > '5') {
        engine::Log::Warning("skill points: no rating " + digits);
        return;
    }
    const size_t i = size_t(digits[0] - '0');
    RurozSaveDataSquaddie* record = LoadedRecord();
    if (!record) return;
    if (plus) {
        // Pending points count towards the limit: a rating of 97 takes three points and refuses
        // the fourth, even with points left over.
        if (skillPointsLocal <= 0 || statsAddition[i] > 99 ||
            GetRatingByStatIndex(*record, int(i)) + statsAddition[i] >= 100)
            return;
        // One point changes sides, so skillPointsLocal plus all pending points stays equal to what
        // was loaded.
        --skillPointsLocal, ++statsAddition[i];
    } else {
        // Only pending points can be taken back; those already in the record stay spent.
        if (statsAddition[i] == 0) return;
        --statsAddition[i], ++skillPointsLocal;
    }
    UpdateStatBars();
}

// Turns the pending points into permanent ones. With none pending, the ratings keep their values
// and the record is still saved.
void RurozSquadStatsPanel::SaveUpgradedStats() {
    // The points belong to the soldier they were loaded from, whatever squad is selected by now.
    RurozSaveDataSquaddie* record = LoadedRecord();
    if (!record) return;
    for (int i = 0; i < 6; ++i) GetRatingByStatIndex(*record, i) += statsAddition[size_t(i)];
    // Written once: a second save (confirm, then closing) adds nothing more.
    statsAddition.fill(0);
    // Assigned, not subtracted: ButtonPressed has already taken the spent points off this count.
    record->skillPoints = skillPointsLocal;
    record->Save();
}

RurozSquadStatsPanel* RurozSquadStatsPanel::Create(Object* parent, int soldier) {
    Object* panel = Object::Create("SquadStatsPanel" + std::to_string(soldier), parent);
    // Kept inactive until the soldier index is set and the children exist, since Start's refresh
    // needs both.
    panel->SetActive(false);
    auto* stats = panel->AddComponent<RurozSquadStatsPanel>();
    stats->soldierIndex = soldier;
    const engine::Ref<RurozSquadStatsPanel> self(stats);
    auto text = [&](const std::string& name, engine::Vector3 at) {
        RurozMenuLayout::AddText(panel, name, "", 24, at);
    };
    // The soldier on the left, his ratings in the middle, his points and counters on the right.
    RurozSoldierHeader::Build(panel);
    const std::pair<const char*, engine::Vector3> texts[] = {{"SkillPointsRemaining", {400, 200, 0}},
                                                             {"Kills", {400, 120, 0}},
                                                             {"Assists", {400, 70, 0}},
                                                             {"DamageTaken", {400, 20, 0}},
                                                             {"SpecialActions", {400, -30, 0}}};
    for (const auto& [name, at] : texts) text(name, at);
    // Captions repeat the heights of the counters above, so a row that moves must move in both
    // lists.
    const std::pair<const char*, float> captions[] = {
        {"KILLS", 120}, {"ASSISTS", 70}, {"DAMAGE TAKEN", 20}, {"SPECIAL ACTIONS", -30}};
    for (const auto& [caption, y] : captions)
        RurozMenuLayout::AddText(panel, std::string("Caption") + caption, caption, 20, {300, y, 0},
                                 RurozMenuLayout::kAccent);
    for (int i = 0; i < 6; ++i) {
        // Rows are 50 units apart, from 200 for rating 0 down to -50 for rating 5; the bar hangs
        // 22 below its name.
        const float y = 200.f - 50.f * float(i);
        text("SkillName" + std::to_string(i), {-220, y, 0});
        text("SkillAmount" + std::to_string(i), {-20, y, 0});
        BuildBar(panel, i, {-180, y - 22, 0});
        // The id is both the child's name and the text ButtonPressed parses, so the prefixes and
        // the single digit have to match there.
        for (const std::string& id : {"Plus," + std::to_string(i), "Minus," + std::to_string(i)}) {
            engine::Button* b = RurozMenuLayout::AddButton(panel, id, id[0] == 'P' ? "+" : "-",
                                                           {id[0] == 'P' ? 180.f : 110.f, y, 0}, 60, 44);
            b->onClick.push_back([self, id](engine::Button&) {
                if (self) self->ButtonPressed(id);
            });
        }
    }
    engine::Button* confirm = RurozMenuLayout::AddButton(panel, "ConfirmButton", "CONFIRM", {0, -140, 0});
    confirm->onClick.push_back([self](engine::Button&) {
        if (self) self->ButtonPressed("ConfirmButton");
    });
    panel->SetActive(true);
    return stats;
}
