#include "presentation/hud/SoldierPortraitBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "combat/PlayerCharacter.h"
#include "combat/equipment/Grenade.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/squad/RurozPortraitAtlas.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "planning/DoorEntryManager.h"
#include "planning/ZedezuingReorderer.h"
#include "presentation/hud/HudWidgetKit.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/hud/OrderMenu.h"
#include "shell/LocStrings.h"
#include "shell/VykTimer.h"

using Kit = HudWidgetKit;
using Kind = Character::TacticVariation;

namespace {

std::string upperLoc(const std::string& key) {
    return engine::Numbers::ToUpperInvariant(LocStrings::strings[key]);
}
std::string upper(const std::string& text) {
    return engine::Numbers::ToUpperInvariant(text);
}
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kRed{0.87109375f, 0.01953125f, 0, 1};

GameManager* battle() {
    return GameManager::m.get();
}
PlayerCharacter* soldierAt(int i) {
    GameManager* gm = battle();
    if (!gm || i < 0 || size_t(i) >= gm->playerCharacters.size()) return nullptr;
    return gm->playerCharacters[size_t(i)].get();
}
// The defibrillator is offered while the orders of a turn are planned, the information view included.
bool planning() {
    GameManager* gm = battle();
    return gm && (gm->isPlanningPhase() || gm->state == GameManager::GameState::ViewingInfo);
}
float pingPong(float t, float length) {
    if (length <= 0) return 0;
    const float m = std::fmod(t, 2 * length);
    return m <= length ? m : 2 * length - m;
}
engine::Color lerp(engine::Color a, engine::Color b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}
void setX(engine::Object* o, float x) {
    if (!o) return;
    engine::Vector3 p = o->transform().localPosition();
    p.x = x;
    o->transform().setLocalPosition(p);
}
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

engine::Color SoldierPortraitBar::bandColor(float fraction) {
    if (fraction < 0.25f) return kRed;
    if (fraction < 0.75f) return {0.92578125f, 1, 0, 1};
    return {0.55859375f, 0.87890625f, 0, 1};
}

std::string SoldierPortraitBar::colorTag(engine::Color c) {
    auto channel = [](float v) { return std::clamp(int(engine::Mathf::RoundToInt(v * 255)), 0, 255); };
    char out[16];
    std::snprintf(out, sizeof out, "[%02X%02X%02X]", channel(c.r), channel(c.g), channel(c.b));
    return out;
}

void SoldierPortraitBar::build(engine::Object& uiParent, engine::Object& dispatchTarget) {
    root = &Kit::node("SoldierPortraitBar", uiParent);
    layout(Kit::canvasWidth(uiParent));
    for (int i = 0; i < kSoldiers; ++i) {
        Box& b = boxes[size_t(i)];
        const std::string n = std::to_string(i);
        b.box = &Kit::node("SoldierBox" + n, *root, {0, 250 - 176.6f * float(3 - i), 0});
        Kit::button("SoldierMugButton," + n, *b.box, {}, 150, 160, "White", dispatchTarget);
        b.portrait = &Kit::sprite("SoldierPortrait" + n, *b.box, {-5, 20, 0}, 100, 100, "MugShot_00");
        b.flashy = &Kit::sprite("SoldierFlash" + n, *b.box, {-5, 20, 0}, 100, 100, "White");
        b.flashy->color = {1, 1, 1, 0};
        b.assignmentIcon = &Kit::sprite("SoldierOrderIcon" + n, *b.box, {55, 50, 0}, 1, 1, "");
        engine::Object& bar = Kit::node("SoldierHealth" + n, *b.box, {-10, -55, 0});
        b.healthBar = &Kit::sprite("SoldierHealthBar" + n, bar, {}, 126, 10, "White");
        b.healthTick = &Kit::node("SoldierHealthTick" + n, bar, {healthTickLocalXMin, 0, 0});
        Kit::sprite("SoldierHealthTickSprite" + n, *b.healthTick, {}, 3, 14, "White");
        b.healthLine = &Kit::node("SoldierHealthLine" + n, *b.box, {-70, 0, 0});
        Kit::sprite("SoldierHealthLineSprite" + n, *b.healthLine, {}, 1, 1, "White");
        b.xOut = &Kit::node("SoldierXOut" + n, *b.box);
        Kit::sprite("SoldierXOutSprite" + n, *b.xOut, {-5, 20, 0}, 90, 90, "Cross");
        b.defibIcon = &Kit::node("SoldierDefibIcon" + n, *b.box, {50, -20, 0});
        Kit::sprite("SoldierDefibIconSprite" + n, *b.defibIcon, {}, 40, 40, "QV_Icons_defibrillator");
        // The state under the cross ("no orders", "down") sits on the box's white between the face and the
        // health bar, in dark letters, so the two states read apart.
        b.xText = &Kit::label("SoldierXText" + n, *b.box, {-5, -41, 0}, 14);
        b.xText->color = {0.1f, 0.12f, 0.15f, 1};
        for (engine::Object* o : {b.xOut.get(), b.defibIcon.get(), b.xText->gameObject()})
            Kit::show(o, false);
    }
    squadTabHolder = &Kit::node("SquadTabs", *root);
    squadTab = &Kit::node("SquadTab", *squadTabHolder, {90, targetSquadTabY, 0});
    Kit::sprite("SquadTabSprite", *squadTab, {}, 20, 150, "White");
    Kit::show(squadTab.get(), false);
    // The finger's positions are measured from a frame right of the column, where it points at a box.
    engine::Object& fingerFrame = Kit::node("FunFingerFrame", *root, {250, 0, 0});
    funFinger = &Kit::node("FunFinger", fingerFrame, {-180, 0, 90});
    Kit::sprite("FunFingerSprite", *funFinger, {}, 60, 40, "QV_Icons_finger");
    Kit::show(funFinger.get(), false);

    // Right of the column, below the corner buttons: under the boxes the bars would leave the screen.
    bombHealthStuff = &Kit::node("BombHealthStuff", *root, {190, 312, 0});
    for (int i = 0; i < kBombSlots; ++i) {
        BombSlot& s = bombSlots[size_t(i)];
        const std::string n = std::to_string(i);
        s.slot = &Kit::node("BombSlot" + n, *bombHealthStuff, {0, -22.f * float(i), 0});
        // A dark track under the bar, so that an undefused bomb's empty bar reads over a light floor.
        Kit::sprite("BombSlotTrack" + n, *s.slot, {(bombTickLocalXMin + bombTickLocalXMax) * 0.5f, 0, 0},
                    bombTickLocalXMax - bombTickLocalXMin + 8, 16, "White")
            .color = {0.08f, 0.09f, 0.1f, 0.85f};
        s.bar = &Kit::sprite("BombHealthBar" + n, *s.slot, {}, 1, 10, "White");
        s.tick = &Kit::node("BombHealthTick" + n, *s.slot, {bombTickLocalXMin, 0, 0});
        Kit::sprite("BombHealthTickSprite" + n, *s.tick, {}, 3, 14, "White");
        s.defusedText = &Kit::label("BombDefusedText" + n, *s.slot, {40, 0, 0}, 12, upperLoc("defused"));
        Kit::show(s.defusedText->gameObject(), false);
    }
}

void SoldierPortraitBar::layout(float canvasWidth) {
    if (engine::Object* r = root.get()) r->transform().setLocalPosition({-canvasWidth * 0.5f + 100, 0, 0});
}

// --- Portraits, boxes and the selection marker.

void SoldierPortraitBar::loadSoldierPortraits() {
    for (int i = 0; i < kSoldiers; ++i) {
        const PlayerCharacter* pc = soldierAt(i);
        engine::Sprite* portrait = boxes[size_t(i)].portrait.get();
        if (!portrait) continue;
        // The face pictures painted from the head models, so the bar shows the faces the figures wear.
        const int number = pc && pc->record.myInfo ? pc->record.myInfo->portrait : 0;
        portrait->atlas = &RurozPortraitAtlas::Atlas();
        portrait->spriteName = RurozPortraitAtlas::SpriteName(number);
    }
}

namespace {
ZedezuingReorderer* reorderer() {
    Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get();
    DoorEntryManager* doors = hud ? hud->doorEntryManager.get() : nullptr;
    return doors ? doors->reorderer.get() : nullptr;
}
}  // namespace

void SoldierPortraitBar::repositionSoldierBoxes() {
    ZedezuingReorderer* r = reorderer();
    if (!r || r->portraitLocations.size() < size_t(kSoldiers)) return;
    for (int i = 0; i < kSoldiers; ++i) {
        engine::Object* box = boxes[size_t(i)].box.get();
        if (!box) continue;
        const int row = 3 - r->portraitLocations[size_t(i)];
        engine::Vector3 p = box->transform().localPosition();
        p.y = 250 - 176.6f * float(row);
        box->transform().setLocalPosition(p);
    }
}

void SoldierPortraitBar::ToggleActiveSoldierMug(int activeIndex) {
    if (activeIndex < 0) {
        Kit::show(squadTab.get(), false);
        return;
    }
    int row = activeIndex;
    if (activeIndex <= 3) {
        ZedezuingReorderer* r = reorderer();
        if (r && r->portraitLocations.size() < size_t(kSoldiers)) r->Init();
        // Without door selection the boxes keep the squad's order.
        row = r && r->portraitLocations.size() >= size_t(kSoldiers)
                  ? 3 - r->portraitLocations[size_t(activeIndex)]
                  : activeIndex;
    }
    row = std::min(row, int(squadTabYs.size()) - 1);
    targetSquadTabY = squadTabYs[size_t(row)];
    if (engine::Object* tab = squadTab.get()) {
        engine::Vector3 p = tab->transform().localPosition();
        p.y = targetSquadTabY;
        tab->transform().setLocalPosition(p);
        tab->SetActive(true);
    }
}

void SoldierPortraitBar::flashActiveSoldierMug() {
    const float t = VykTimer::time;
    const int flashing =
        Hud_TacOverlay::tacOverlay ? Hud_TacOverlay::tacOverlay->currentlyFlashingSoldierMug : -1;
    for (int i = 0; i < kSoldiers; ++i) {
        Box& b = boxes[size_t(i)];
        if (i == flashing) {
            if (b.flashy) b.flashy->color = lerp({1, 1, 1, 0.5f}, {0, 0, 0, 0}, pingPong(t, 0.5f));
            if (b.portrait) b.portrait->color = engine::Color::white();
            if (funFinger)
                funFinger->transform().setLocalPosition(
                    {pingPong(t, 1) * 20 - 180, -240.f + 180.f * float(i), 90});
        } else {
            if (b.portrait) b.portrait->color = kGrey;
            if (b.flashy) b.flashy->color = {1, 1, 1, 0};
        }
    }
    if (flashing == 5) {
        if (engine::Sprite* bg = zedezuButtonBackground.get())
            bg->color = lerp({0.984375f, 0.6796875f, 0.03515625f, 1}, kGrey, pingPong(t, 1));
        if (funFinger) funFinger->transform().setLocalPosition({pingPong(t, 1) * 20 - 180, -354, 90});
    }
    if (Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get())
        Kit::show(funFinger.get(), hud->funFingerShown);
}

// --- Health and state.

void SoldierPortraitBar::UpdateSoldierHealthOverlays() {
    GameManager* gm = battle();
    for (int i = 0; i < kSoldiers; ++i) {
        PlayerCharacter* pc = soldierAt(i);
        Box& b = boxes[size_t(i)];
        if (!pc) continue;
        auto emptyBar = [&] {
            if (b.healthBar) b.healthBar->color = kRed;
            setX(b.healthTick.get(), healthTickLocalXMin);
            if (b.healthLine) b.healthLine->transform().setLocalScale({2, 1, 1});
        };
        auto portraitColor = [&](engine::Color c) {
            if (b.portrait) b.portrait->color = c;
        };
        if (pc->life.visualHealth > 0 && !pc->isDbno()) {
            if (pc->isExtracted && pc->look.isHidden) {
                portraitColor(kGrey);
                displaySoldierExtracted(i);
                continue;
            }
            portraitColor(engine::Color::white());
            const bool waitingForOrder =
                gm && gm->isPlanningPhase() && pc->orders.tacticVariation == Kind::Unassigned;
            if (!waitingForOrder) {
                if (b.xText) Kit::show(b.xText->gameObject(), false);
                Kit::show(b.xOut.get(), false);
            }
            const float f =
                pc->life.maxHealth > 0 ? float(pc->life.visualHealth) / float(pc->life.maxHealth) : 0;
            if (b.healthBar) b.healthBar->color = bandColor(f);
            const float clamped = std::clamp(f, 0.f, 1.f);
            if (b.healthLine) b.healthLine->transform().setLocalScale({2, 1 + (65 - 1) * clamped, 1});
            setX(b.healthTick.get(), healthTickLocalXMin + f * (healthTickLocalXMax - healthTickLocalXMin));
        } else if (pc->life.visualHealth > 0) {
            portraitColor(kGrey);
            emptyBar();
        } else {
            portraitColor(kGrey);
            if (pc->isPermadead())
                displaySoldierPermaDead(i);
            else if (pc->isDbno())
                displaySoldierDbno(i);
            else
                displaySoldierDown(i);
            emptyBar();
        }
    }
}

namespace {
void stateMarker(SoldierPortraitBar::Box& b, const char* key, std::optional<bool> defib) {
    if (defib) Kit::show(b.defibIcon.get(), *defib);
    if (b.assignmentIcon) Kit::show(b.assignmentIcon->gameObject(), false);
    if (b.xText) {
        b.xText->text = upperLoc(key);
        Kit::show(b.xText->gameObject(), true);
    }
    Kit::show(b.xOut.get(), true);
}
}  // namespace

void SoldierPortraitBar::displaySoldierDown(int i) {
    if (i >= 0 && i < kSoldiers) stateMarker(boxes[size_t(i)], "soldierDown", showingDefib);
}
void SoldierPortraitBar::displaySoldierDbno(int i) {
    if (i >= 0 && i < kSoldiers) stateMarker(boxes[size_t(i)], "soldierDbno", showingDefib);
}
void SoldierPortraitBar::displaySoldierPermaDead(int i) {
    if (i >= 0 && i < kSoldiers) stateMarker(boxes[size_t(i)], "soldierPermaDead", showingDefib);
}
void SoldierPortraitBar::displaySoldierExtracted(int i) {
    if (i >= 0 && i < kSoldiers) stateMarker(boxes[size_t(i)], "extracted", std::nullopt);
}

namespace {
struct Icon {
    const char* sprite;
    float sx, sy;
};
std::optional<Icon> orderIcon(const PlayerCharacter& pc, int itemChoice) {
    using Con = EquipmentPiece::ConsumableType;
    switch (pc.orders.tacticVariation) {
        case Kind::Move:
            return Icon{"QV_Icons_fullSpeed", 21, 21};
        case Kind::HalfSpeed:
            return Icon{"QV_Icons_halfSpeed", 21, 21};
        case Kind::HoldPosition:
            return Icon{"QV_Icons_hold", 15, 21};
        case Kind::UseConsumable: {
            const EquipmentPiece* item = pc.SelectedItem();
            if (!item) return std::nullopt;
            switch (item->consumableType) {
                case Con::EnergyDrink:
                    return Icon{"QV_Icons_energyDrink", 10, 22};
                case Con::Medpack:
                    return Icon{"QV_Icons_medPack", 20, 21};
                case Con::LargeMedpack:
                    return Icon{"QV_Icons_large_med", 25, 19};
                case Con::Sniper:
                    return Icon{"QV_Icons_sniper", 15, 21};
                default:
                    return std::nullopt;
            }
        }
        case Kind::UseGrenade: {
            const auto* g =
                dynamic_cast<const Grenade*>(itemChoice == 1 ? pc.gear.itemTwo.get() : pc.gear.itemOne.get());
            if (!g) return std::nullopt;
            if (g->behavior == Grenade::GrenadeBehavior::Flashbang) return Icon{"QV_Icons_flashbang", 11, 21};
            return Icon{"QV_Icons_grenade", 15, 18};
        }
        case Kind::ThrowAndGo:
            return Icon{"QV_Icons_throw", 21, 21};
        case Kind::Stabilize:
            return Icon{"QV_Icons_stabilize", 21, 21};
        case Kind::Suppression:
            return Icon{"UI_ICON_suppressingFire", 15, 21};
        case Kind::Reload:
            return Icon{"UI_Icon_reload", 15, 21};
        case Kind::Sprint:
            return Icon{"QV_Icons_sprint", 21, 21};
        case Kind::WedgeDoor:
            return Icon{"QV_Icons_doorWedge", 21, 21};
        case Kind::MoveMoraleBoost:
            return Icon{"QV_Icons_moralBoost", 22, 21};
        case Kind::Surprise:
            return Icon{"QV_Icons_surprise", 10, 21};
        case Kind::FirstShot:
            return Icon{"QV_Icon_firstShot", 22, 11};
        case Kind::Ghost:
            return Icon{"QV_Icons_ghost", 11, 21};
        case Kind::DrawFire:
            return Icon{"QV_Icons_drawFire", 23, 18};
        case Kind::Regeneration:
            return Icon{"QV_Icons_regeneration", 21, 21};
        case Kind::CatchTactic:
            return Icon{"QV_Icons_catch", 17, 21};
        default:
            return std::nullopt;
    }
}
}  // namespace

void SoldierPortraitBar::UpdateManBarTactics() {
    const OrderMenu* menu = gameObject()->GetComponent<OrderMenu>();
    for (int i = 0; i < kSoldiers; ++i) {
        PlayerCharacter* pc = soldierAt(i);
        Box& b = boxes[size_t(i)];
        if (!pc) continue;
        if (pc->isDead()) {
            displaySoldierDown(i);
        } else if (pc->isPermadead()) {
            displaySoldierPermaDead(i);
        } else if (pc->isDbno()) {
            displaySoldierDbno(i);
        } else if (pc->isExtracted) {
            displaySoldierExtracted(i);
        } else if (pc->orders.tacticVariation == Kind::Unassigned) {
            if (b.xText) {
                b.xText->text = upperLoc("positionNotSet");
                Kit::show(b.xText->gameObject(), true);
            }
            if (b.assignmentIcon) Kit::show(b.assignmentIcon->gameObject(), false);
            Kit::show(b.xOut.get(), true);
        } else {
            if (b.xText) Kit::show(b.xText->gameObject(), false);
            Kit::show(b.xOut.get(), false);
            if (engine::Sprite* icon = b.assignmentIcon.get()) {
                Kit::show(icon->gameObject(), true);
                const int itemChoice = menu ? menu->soldierCurrInv[size_t(i)] : 0;
                if (std::optional<Icon> look = orderIcon(*pc, itemChoice)) {
                    icon->spriteName = look->sprite;
                    icon->gameObject()->transform().setLocalScale({look->sx, look->sy, 1});
                }
            }
        }
    }
}

// --- The defibrillator.

bool SoldierPortraitBar::isDefibAvailable() const {
    const GameManager* gm = battle();
    return gm && !gm->doingInstantReplay && numDefibsAvailable > 0;
}

void SoldierPortraitBar::updateDefibIcons() {
    if (!isDefibAvailable() || !planning()) {
        if (showingDefib) stopShowingDefibIcons();
        return;
    }
    showingDefib = true;
    for (int i = 0; i < kSoldiers; ++i) {
        PlayerCharacter* pc = soldierAt(i);
        if (!pc) continue;
        if (pc->isDead()) {
            displaySoldierDown(i);
        } else if (pc->isDbno()) {
            displaySoldierDbno(i);
        } else if (pc->isPermadead()) {
            displaySoldierPermaDead(i);
            Kit::show(boxes[size_t(i)].defibIcon.get(), false);
        } else {
            Kit::show(boxes[size_t(i)].defibIcon.get(), false);
        }
    }
}

void SoldierPortraitBar::stopShowingDefibIcons() {
    showingDefib = false;
    for (int i = 0; i < kSoldiers; ++i) {
        PlayerCharacter* pc = soldierAt(i);
        if (!pc) continue;
        if (pc->isDead())
            displaySoldierDown(i);
        else if (pc->isDbno())
            displaySoldierDbno(i);
        else if (pc->isPermadead())
            displaySoldierPermaDead(i);
        else
            Kit::show(boxes[size_t(i)].defibIcon.get(), false);
    }
}

bool SoldierPortraitBar::portraitPressed(int soldierIndex) {
    PlayerCharacter* pc = soldierAt(soldierIndex);
    if (!pc || !pc->canBeRevived()) return false;
    // Only while planning: a revive during playback or after the mission's end would change a turn
    // already simulated, or a result already recorded.
    if (planning() && isDefibAvailable()) defibPopup(*pc);
    return true;
}

void SoldierPortraitBar::defibPopup(PlayerCharacter& pC) {
    choosingToDefib = true;
    guyReviving = &pC;
    const std::string name = pC.record.myInfo ? pC.record.myInfo->FullName() : std::string();
    std::string question = LocStrings::strings["useDefibQuestion"];
    replaceAll(question, "{soldierName}", name);
    replaceAll(question, "{numDefibs}", std::to_string(numDefibsAvailable));
    defibQuestionText = "<color=#fe9600ff>" + upper(question) + "</color>";
    defibYesText = upperLoc("revive") + " " + upper(name);
    defibNoText = upperLoc("dontRevive") + " " + upper(name);
    if (Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get()) hud->isQuitPopupUp = true;
}

void SoldierPortraitBar::defibGuy() {
    choosingToDefib = false;
    --numDefibsAvailable;
    ++numDefibsUsed;
    if (Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get()) hud->isQuitPopupUp = false;
    PlayerCharacter* pc = guyReviving.get();
    guyReviving.reset();
    if (!pc) return;
    reviveGuy(*pc, 0.25f * float(pc->life.maxHealth));
    GameManager::ScheduleLogEvent("{hublane:event.usesdefibrillator:soldier uses a defibrilator}", 1);
}

void SoldierPortraitBar::reviveGuy(PlayerCharacter& pc, float healthAmount) {
    using Kind = Character::TacticVariation;
    GameManager* gm = battle();
    PlayerCharacter* focused = gm ? gm->currentlyFocusedOnSoldier.get() : nullptr;
    const bool focusedStabilizing = focused && focused->orders.tacticVariation == Kind::Stabilize;
    pc.instantRevive(healthAmount);
    if (OrderMenu* menu = gameObject()->GetComponent<OrderMenu>();
        menu && focusedStabilizing && focused->orders.tacticVariation == Kind::Move)
        for (size_t i = 0; i < gm->playerCharacters.size() && i < menu->soldierCurrMoves.size(); ++i)
            if (gm->playerCharacters[i].get() == focused) {
                menu->soldierCurrMoves[i] = OrderMenu::MoveType::move;
                menu->ToggleActiveTacticVariation(int(i));
            }
    UpdateSoldierHealthOverlays();
    UpdateManBarTactics();
    if (Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get()) hud->updateCommandPanelText();
}

void SoldierPortraitBar::declineDefib() {
    choosingToDefib = false;
    guyReviving.reset();
    if (Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get()) hud->isQuitPopupUp = false;
}

// --- The bomb bars.

void SoldierPortraitBar::hideAppropriateBombStuff() {
    GameManager* gm = battle();
    if (!gm || !GameManager::doingBombDefusal()) {
        Kit::show(bombHealthStuff.get(), false);
        return;
    }
    Kit::show(bombHealthStuff.get(), true);
    for (size_t i = gm->bombs.size(); i < size_t(kBombSlots); ++i) Kit::show(bombSlots[i].slot.get(), false);
    UpdateBombHealthOverlays();
}

void SoldierPortraitBar::UpdateBombHealthOverlays() {
    GameManager* gm = battle();
    if (!gm) return;
    for (size_t i = 0; i < gm->bombs.size() && i < size_t(kBombSlots); ++i) {
        const Bomb* bomb = gm->bombs[i].get();
        BombSlot& s = bombSlots[i];
        if (!bomb) continue;
        const bool defused = bomb->visualTimeLeftToDefuse <= 0;
        if (s.bar) Kit::show(s.bar->gameObject(), !defused);
        Kit::show(s.tick.get(), !defused);
        if (s.defusedText) Kit::show(s.defusedText->gameObject(), defused);
        if (defused) continue;
        const float p =
            bomb->timeToDefuseTotal > 0 ? 1 - bomb->visualTimeLeftToDefuse / bomb->timeToDefuseTotal : 1;
        if (s.bar) {
            s.bar->color = bandColor(p);
            engine::Vector3 scale = s.bar->gameObject()->transform().localScale();
            scale.x = p * bombHealthBarMaxXScale;
            s.bar->gameObject()->transform().setLocalScale(scale);
        }
        setX(s.tick.get(), bombTickLocalXMin + p * (bombTickLocalXMax - bombTickLocalXMin));
    }
}
