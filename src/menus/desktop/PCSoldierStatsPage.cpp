/*
 * Lets a soldier's skill points be tried out on a working copy before they reach his record.
 * Opening the page or cycling to another soldier runs initializeStats, which fetches the record
 * into squaddie, copies its ratings to pending and its spare points to skillPointsVal.
 * plusMinusButtons trades points between those two, and WriteCaptions redraws from them.
 * applyButton copies them back into the record, saves it and loads the page again, while Update
 * enables the apply button as long as something is unspent or unsaved in the copy.
 */
#include "menus/desktop/PCSoldierStatsPage.h"

#include <algorithm>
#include <cctype>

#include "campaign/PCTooltipObject.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuManager.h"
#include "menus/desktop/PCMenuSoldierMeshes.h"
#include "menus/desktop/PCSquadPage.h"
#include "shell/LocStrings.h"
#include "shell/ZiruvOrava.h"

using Spec = CharacterInfo::EnumeratedSpec;

namespace {
// std::toupper is undefined for negative values other than EOF, so each character passes through
// unsigned char.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// Pairs a sprite name with a string key; the same key with "Desc" added finds the tooltip's body.
struct Entry {
    const char* sprite;
    const char* key;
};
// Perks 1..4, then special moves 1 and 2, by class.
std::array<Entry, 6> PerksOf(Spec spec) {
    switch (spec) {
        case Spec::FireteamLeader:
            return {{{"QV_Icons_moralBoost", "closeKnit"},
                     {"UI_Icon_suppressingFire", "assistingFire"},
                     {"QV_Icons_hold", "intimidation"},
                     {"QV_Icons_drawFire", "drawFirePro"},
                     {"QV_Icons_drawFire", "drawFire"},
                     {"QV_Icons_moralBoost", "moraleBoost"}}};
        case Spec::Zedezuer:
            return {{{"QV_Icons_grenade", "fragPro"},
                     {"QV_Icons_flashbang", "flasher"},
                     {"QV_Icons_hold", "hardShelled"},
                     {"UI_ICON_cover_full", "coverPro"},
                     {"QV_Icons_throw", "throwAndGo"},
                     {"QV_Icons_catch", "catch"}}};
        case Spec::Medic:
            return {{{"QV_Icons_large_med", "medpackPlus"},
                     {"QV_Icons_sniper", "innocuous"},
                     {"QV_Icons_moralBoost", "survivor"},
                     {"QV_Icons_stabilize", "stabilizePro"},
                     {"QV_Icons_stabilize", "stabilize"},
                     {"QV_Icons_regeneration", "regeneration"}}};
        case Spec::DirectAction:
            return {{{"UI_Icon_suppressingFire", "underPressure"},
                     {"QV_Icons_arrowNext", "killstreak"},
                     {"UI_ICON_marksman", "dodgeThis"},
                     {"QV_Icon_firstShot", "loneGunman"},
                     {"QV_Icons_sprint", "sprint"},
                     {"QV_Icon_firstShot", "firstShot"}}};
        case Spec::Intelligence:
            return {{{"UI_ICON_marksman", "lookout"},
                     {"QV_Icons_moralBoost", "xpBoost"},
                     {"UI_ICON_marksman", "peripheralVision"},
                     {"QV_Icons_sniper", "sneaky"},
                     {"QV_Icons_doorWedge", "doorWedge"},
                     {"QV_Icons_ghost", "ghost"}}};
        // Spec::WeaponsSergeant has no case of its own and lands here, as does a value without a
        // case.
        default:
            return {{{"UI_ICON_suppressingFire", "suppressingDamage"},
                     {"UI_ICON_cover_full", "stronghold"},
                     {"UI_ICON_suppressingFire", "suppressionExpert"},
                     {"UI_ICON_cover_half", "coverBuster"},
                     {"UI_ICON_suppressingFire", "suppressingFire"},
                     {"QV_Icons_surprise", "surprise"}}};
    }
}

// For "closeKnit" the header comes from the string "closeKnit" and the body from "closeKnitDesc".
void FillTooltip(const engine::Ref<PCTooltipObject>& tip, const std::string& key) {
    PCTooltipObject* t = tip.get();
    if (!t) return;
    t->headerText = Upper(LocStrings::strings[key]);
    // This is a copy, so replacing the line breaks leaves the string table unchanged.
    std::string body = LocStrings::strings[key + "Desc"];
    std::replace(body.begin(), body.end(), '\n', ' ');
    t->bodyText = body;
}

// Sized to its sprite, at most 50 on its longer side.
void FitIcon(engine::Sprite& icon) {
    // Callers set spriteName before this call, because the size is worked out from the icon's own
    // rectangle.
    const engine::UiRect inner = icon.innerRect();
    float w = inner.width(), h = inner.height();
    if (w <= 0 || h <= 0) return;
    // The longer side becomes 50 and the other keeps the ratio: 100 by 80 gives h = 50 / 1.25 =
    // 40. Smaller icons are not enlarged.
    if (w > 50 || h > 50) {
        if (w > h) {
            h = 50 / (w / h);
            w = 50;
        } else {
            w = 50 / (h / w);
            h = 50;
        }
    }
    icon.width = w;
    icon.height = h;
}

// Tint of a perk or special move whose level has not been reached.
const engine::Color kDim(0.2f, 0.2f, 0.2f, 1);
}  // namespace

void PCSoldierStatsPage::Register() {
    engine::Messages::Register<PCSoldierStatsPage>("applyButton", &PCSoldierStatsPage::applyButton);
    engine::Messages::Register<PCSoldierStatsPage>("backButton", &PCSoldierStatsPage::backButton);
}

int PCSoldierStatsPage::Stored(const RurozSaveDataSquaddie& s, AttributeEnum a) {
    switch (a) {
        case AttributeEnum::reactionTime:
            return s.reaction;
        case AttributeEnum::accuracy:
            return s.accuracy;
        case AttributeEnum::speed:
            return s.speed;
        case AttributeEnum::health:
            return s.health;
        case AttributeEnum::special:
            return s.special;
        case AttributeEnum::evasion:
            return s.evasion;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

// Replaces the shared squaddie handle as well as returning the record, so getSpecialName and the
// other callers also renew what applyButton will write to. The result depends on the viewed squad
// and on currentSoldier, which runs from 1 to 4 once cycled but starts at -1. The callers test for
// null.
RurozSaveDataSquaddie* PCSoldierStatsPage::FetchSoldier() {
    squaddie = RurozData::Instance()->GetSquaddie(PCSquadPage::squadViewingIndex, currentSoldier);
    return squaddie.get();
}

void PCSoldierStatsPage::activateMenu(int /*num*/) {
    initializeStats();
    // backButton shows the side menu again.
    if (PCMenuListManager* list = PCMenuListManager::instance()) list->sideMenuHidden = true;
    engine::AudioController::Play("UI_Swoosh");
}

// The model and the record are handled apart: without meshes or a place to stand the labels are
// still written. initializeStats depends on the fetch made here.
void PCSoldierStatsPage::ReloadMan() {
    PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance();
    if (meshes) {
        // The squad has to be changed first, so that GetSoldier picks from the squad being viewed.
        meshes->ChangeSquad(PCSquadPage::squadViewingIndex, false);
        if (PlayerCharacter* model = meshes->GetSoldier(currentSoldier); model && theManZone) {
            engine::Object* o = model->gameObject();
            o->SetParent(theManZone.get(), false);
            // Position, rotation and scale are local, so they are set after the model has its new
            // parent.
            o->transform().setLocalPosition({0, 0, 0});
            o->transform().setLocalRotation(engine::Quaternion::Euler(0, 168, 0));
            o->transform().setLocalScale({90, 90, 90});
            o->SetActive(true);
        }
    }
    RurozSaveDataSquaddie* s = FetchSoldier();
    if (!s) return;
    if (manLabel) manLabel->text = Upper(s->firstInitialLastName());
    if (manLabel2)
        manLabel2->text = Upper(s->mySpecializationString()) + "\nLEVEL " + std::to_string(s->level);
}

// Drops any unapplied changes by copying the record over them. This is also what refreshes the
// page after applyButton has saved.
void PCSoldierStatsPage::initializeStats() {
    ReloadMan();
    RurozSaveDataSquaddie* s = squaddie.get();
    if (!s) return;
    for (int i = 0; i < kRatings; ++i) {
        // A point is 2.5 units of bar height, so a rating of 40 stands 100 high.
        const float h = 2.5f * float(Stored(*s, AttributeEnum(i)));
        // Both sets of bars start level. Later changes scale only the pending ones, so the
        // difference between them shows the points not yet applied.
        for (auto* bars : {&storedBars, &pendingBars})
            if (engine::Sprite* bar = (*bars)[size_t(i)].get()) bar->transform().setLocalScale({12, h, 1});
        pending[size_t(i)] = Stored(*s, AttributeEnum(i));
    }
    if (lifetimeKills) lifetimeKills->text = std::to_string(s->lifetimeKills);
    if (lifetimeAssists) lifetimeAssists->text = std::to_string(s->lifetimeAssists);
    if (lifetimeDmgTaken) lifetimeDmgTaken->text = std::to_string(s->lifetimeDamageTaken);
    if (lifetimeSpecialActions) lifetimeSpecialActions->text = std::to_string(s->lifetimeSpecialActions);
    skillPointsVal = s->skillPoints;
    if (skillPointsRemaining)
        skillPointsRemaining->text = "SKILL POINTS REMAINING: " + std::to_string(skillPointsVal);
    // A minus on a rating that equals its stored value is refused, so this call changes nothing
    // and plays no sound; it serves to run WriteCaptions. The pending ratings must be filled in
    // before it.
    plusMinusButtons(AttributeEnum::speed, false, false);
    setPerkAndTacticInfo();
}

// Moves one point between the spare points and a rating. The captions are rewritten even when the
// move is refused, which initializeStats makes use of.
void PCSoldierStatsPage::plusMinusButtons(AttributeEnum attribute, bool isPlus, bool /*dummy*/) {
    RurozSaveDataSquaddie* s = squaddie.get();
    int& value = pending[size_t(attribute)];
    // A plus needs a spare point and a rating of at most 99, so 100 is the top. A minus stops at
    // the stored rating, so applied points cannot be taken back: with 40 stored and 42 pending,
    // two minuses pass and the third is refused.
    const bool allowed = isPlus ? skillPointsVal >= 1 && value <= 99 : s && value > Stored(*s, attribute);
    if (allowed) {
        value += isPlus ? 1 : -1;
        engine::AudioController::Play("UI_Click");
        // The opposite change to the one made to the rating keeps the sum of pending ratings and
        // spare points constant; applyButtonMatters relies on that.
        skillPointsVal += isPlus ? -1 : 1;
        if (skillPointsRemaining)
            skillPointsRemaining->text = "SKILL POINTS REMAINING: " + std::to_string(skillPointsVal);
    }
    WriteCaptions();
}

void PCSoldierStatsPage::WriteCaptions() {
    const std::string special = Upper(getSpecialName());
    // The order must follow AttributeEnum. The null entry is the special rating, whose name
    // depends on the soldier's class.
    const char* names[kRatings] = {"REACTION TIME ", "ACCURACY ", "SPEED ", "HEALTH ", nullptr, "EVASION "};
    for (int i = 0; i < kRatings; ++i) {
        // An accuracy of 40 reads "ACCURACY 40/100".
        const std::string caption =
            (names[i] ? names[i] : special + " ") + std::to_string(pending[size_t(i)]) + "/100";
        if (engine::Label* l = ratingTexts[size_t(i)].get()) l->text = caption;
        if (engine::Sprite* bar = pendingBars[size_t(i)].get())
            bar->transform().setLocalScale({12, 2.5f * float(pending[size_t(i)]), 1});
    }
    if (PCTooltipObject* tip = specTooltipObj.get()) {
        tip->headerText = getSpecialName();
        tip->bodyText = getSpecialDesc();
    }
}

// The record is filled in full before it is saved, and saved before the store is flushed, so the
// flush takes in the new values.
void PCSoldierStatsPage::applyButton() {
    RurozSaveDataSquaddie* s = squaddie.get();
    if (!s) return;
    s->accuracy = pending[size_t(AttributeEnum::accuracy)];
    s->evasion = pending[size_t(AttributeEnum::evasion)];
    s->health = pending[size_t(AttributeEnum::health)];
    s->reaction = pending[size_t(AttributeEnum::reactionTime)];
    s->special = pending[size_t(AttributeEnum::special)];
    s->speed = pending[size_t(AttributeEnum::speed)];
    s->skillPoints = skillPointsVal;
    engine::AudioController::Play("Clang");
    s->Save();
    ZiruvOrava::SaveToDisk();
    // Loading again brings the stored bars up to the pending ones and makes the spare points
    // equal, which turns the apply button off.
    initializeStats();
}

// Comparing the spare points is enough: no rating can go below its stored value and each point
// added costs one spare point, so the counts agree only when nothing is pending.
bool PCSoldierStatsPage::applyButtonMatters() const {
    const RurozSaveDataSquaddie* s = squaddie.get();
    return s && s->skillPoints != skillPointsVal;
}

// Checked every frame, so the code that changes points need not touch the button itself.
void PCSoldierStatsPage::Update() {
    const bool matters = applyButtonMatters();
    if (engine::Sprite* back = applyButtonBackground.get()) {
        back->color =
            matters ? engine::Color::white() : engine::Color(0.19607843f, 0.19607843f, 0.19607843f, 1);
        if (auto* b = back->gameObject()->GetComponent<engine::Button>()) b->setIsEnabled(matters);
    }
}

// Unapplied points of the soldier being left are dropped, since the working copy is loaded anew.
void PCSoldierStatsPage::cycleSquadMembers(bool forward) {
    currentSoldier += forward ? 1 : -1;
    // Wraps within 1 to 4: back from 1 gives 0 and so 4, forward from 4 gives 5 and so 1.
    if (currentSoldier <= 0) currentSoldier = 4;
    if (currentSoldier >= 5) currentSoldier = 1;
    initializeStats();
}

// Writes nothing to the record, so pending points are lost when the page is next opened.
void PCSoldierStatsPage::backButton() {
    PCMenuListManager* list = PCMenuListManager::instance();
    // The viewed squad's own entry, found by its number.
    PCMenuListManager::MenuNode* entry = list ? list->SquadEntry(PCSquadPage::squadViewingIndex) : nullptr;
    // Without a list or an entry for the squad the page name falls back to "SquadMenu"; the
    // squad's number is passed either way.
    PCMenuManager::activateMenu(entry ? entry->associatedMenu : "SquadMenu", PCSquadPage::squadViewingIndex,
                                "");
    if (list) list->sideMenuHidden = false;
    engine::AudioController::Play("UI_Swoosh");
}

std::string PCSoldierStatsPage::getSpecialName() {
    RurozSaveDataSquaddie* s = FetchSoldier();
    // A missing record is treated as a weapons sergeant and ends in the default case.
    switch (s ? s->myNaturalClass() : Spec::WeaponsSergeant) {
        case Spec::FireteamLeader:
            return "Leadership";
        case Spec::Zedezuer:
            return "Explosives";
        case Spec::Medic:
            return "First Aid";
        case Spec::DirectAction:
            return "Intimidation";
        case Spec::Intelligence:
            return "Intuition";
        default:
            return "Proficiency";
    }
}

std::string PCSoldierStatsPage::getSpecialDesc() {
    RurozSaveDataSquaddie* s = FetchSoldier();
    // The cases must stay in step with getSpecialName, because WriteCaptions puts both texts in
    // the same tooltip.
    switch (s ? s->myNaturalClass() : Spec::WeaponsSergeant) {
        case Spec::FireteamLeader:
            return "Cohesive stat boost to teammates in proximity to this soldier.";
        case Spec::Zedezuer:
            return "Increases distance to throw grenades and radius of effect.";
        case Spec::Medic:
            return "Improves effectiveness of medpacks used.";
        case Spec::DirectAction:
            return "Increases the time for enemies to acquire this soldier.";
        case Spec::Intelligence:
            return "Gives 360 degree view of enemies within limited radius of this soldier.";
        default:
            return "Improves damage of shots fired.";
    }
}

// Icons are reused from soldier to soldier, so they are dimmed first and then lit by level;
// otherwise a perk lit for the previous soldier would stay lit.
void PCSoldierStatsPage::setPerkAndTacticInfo() {
    RurozSaveDataSquaddie* s = FetchSoldier();
    if (!s) return;
    const std::array<Entry, 6> entries = PerksOf(s->myNaturalClass());
    for (size_t i = 0; i < 4; ++i) {
        if (engine::Sprite* icon = perkIcons[i].get()) {
            icon->spriteName = entries[i].sprite;
            icon->color = kDim;
            FitIcon(*icon);
        }
        FillTooltip(perkTooltips[i], entries[i].key);
        if (engine::Label* l = perkLvls[i].get()) l->setEnabled(true);
    }
    for (size_t i = 0; i < 2; ++i) {
        if (engine::Sprite* icon = tacticIcons[i].get()) {
            // The first four entries are perks, so the two special moves sit at indexes 4 and 5.
            icon->spriteName = entries[4 + i].sprite;
            FitIcon(*icon);
        }
        FillTooltip(tacticTooltips[i], entries[4 + i].key);
    }
    // Only the second move depends on level; the first is not dimmed here.
    if (engine::Sprite* second = tacticIcons[1].get()) second->color = kDim;
    if (engine::Label* l = tacticLvls[0].get()) l->setEnabled(true);
    // The thresholds are 5, 10, 15 and 25, so a soldier of level 12 has the first two perks lit.
    for (size_t i = 0; i < 4; ++i)
        if (s->level >= kPerkLevels[i])
            if (engine::Sprite* icon = perkIcons[i].get()) icon->color = engine::Color::white();
    if (s->level >= 30)
        if (engine::Sprite* second = tacticIcons[1].get()) second->color = engine::Color::white();
}
