/*
 * Turns presses on the order panel into orders for the focused soldier and redraws the panel to
 * match. ButtonPressed sorts a button's id and hands it to pressMove, pressTactic1, pressTactic2
 * or pressInv, which record the choice per soldier and start the order through the GameManager.
 * The refill in ToggleActiveTacticVariation then draws buttons, crosses, sliders and tooltips from
 * those choices and the soldier's gear. An order that could use either of two carried item kinds
 * waits behind a choosing flag until pressInv names the slot.
 */
#include "presentation/hud/OrderMenu.h"

#include <optional>

#include "ai/orders/Tactic.h"
#include "ai/orders/TacticHelper.h"
#include "campaign/PCTooltipObject.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Grenade.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "mission/GameManager.h"
#include "presentation/hud/ChoicePanel.h"
#include "presentation/hud/HudWidgetKit.h"
#include "presentation/hud/SoldierPortraitBar.h"
#include "shell/LocStrings.h"

using Kit = HudWidgetKit;
using Kind = Character::TacticVariation;
using Spec = CharacterInfo::EnumeratedSpec;
using Con = EquipmentPiece::ConsumableType;

namespace {

std::string loc(const std::string& key) {
    return LocStrings::strings[key];
}
std::string upperLoc(const std::string& key) {
    return engine::Numbers::ToUpperInvariant(loc(key));
}

void click() {
    engine::AudioController::Play("UI_Click", 0.7f, 0.1f);
}

// One class order as its button shows it.
struct ClassOrder {
    const char* icon;
    // Width and height of the icon in canvas units, as setIcon writes them.
    float sx, sy;
    // Text key of the name, shown in capitals on the button, on the slider and as the tooltip's
    // header.
    const char* key;
    // Text key of the tooltip's body.
    const char* descKey;
};
// By class (FireteamLeader .. Intelligence), the class order then the final order.
constexpr ClassOrder kClassOrders[6][2] = {
    {{"QV_Icons_drawFire", 80, 40, "drawFire", "drawFireDesc"},
     {"QV_Icons_moralBoost", 55, 55, "moraleBoost", "moraleBoostDesc"}},
    {{"UI_ICON_suppressingFire", 55, 55, "suppress", "suppressingFireDesc"},
     {"QV_Icons_surprise", 20, 55, "surprise", "surpriseDesc"}},
    {{"QV_Icons_throw", 81, 44, "throwAndGo", "throwAndGoDesc"},
     {"QV_Icons_catch", 40, 55, "catch", "catchDesc"}},
    {{"QV_Icons_stabilize", 81, 45, "stabilize", "stabilizeDesc"},
     {"QV_Icons_regeneration", 75, 55, "regeneration", "regenerationDesc"}},
    {{"QV_Icons_sprint", 75, 55, "sprint", "sprintDesc"},
     {"QV_Icon_firstShot", 80, 40, "firstShot", "firstShotDesc"}},
    {{"QV_Icons_doorWedge", 55, 55, "doorWedge", "doorWedgeDesc"},
     {"QV_Icons_ghost", 38, 70, "ghost", "ghostDesc"}},
};

// How a carried consumable shows; fields left empty are not written.
struct ItemLook {
    std::string icon;
    // Left empty, the icon keeps whatever size it has, as for the sniper item.
    std::optional<engine::Vector3> size;
    // The two keys are looked up in the text table, while body is shown as it stands. An empty
    // headerKey leaves the tooltip unwritten.
    std::string labelKey, headerKey, body;
};
// Gives nothing for an item type the panel has no picture for; callers then leave the icon's
// sprite and the label as they are.
std::optional<ItemLook> lookOf(const EquipmentPiece& item) {
    switch (item.consumableType) {
        case Con::Grenade: {
            // The behaviour that tells the two grenades apart belongs to Grenade, so the item must
            // really be one; if the cast fails there is no look to give.
            const auto* g = dynamic_cast<const Grenade*>(&item);
            if (!g) return std::nullopt;
            if (g->behavior == Grenade::GrenadeBehavior::Flashbang)
                return ItemLook{
                    "QV_Icons_flashbang", engine::Vector3{35, 70, 1}, "flashbang", "GenericFlashbang",
                    "Flash Grenades: Stuns nearby enemies, but takes time to deploy. Friendly units "
                    "are immune."};
            // Any behaviour other than Flashbang is shown as a fragmentation grenade.
            return ItemLook{"QV_Icons_grenade", engine::Vector3{47, 60, 1}, "fragGrenade",
                            "GenericFragGrenade",
                            "Causes large amount of damage, but takes time to deploy. Can cause damage to "
                            "friendly soldiers."};
        }
        case Con::EnergyDrink:
            return ItemLook{"QV_Icons_energyDrink", engine::Vector3{25, 68, 1}, "energyDrink",
                            "SickNastyEnergyDrink", "Temporarily increases all stats for one turn."};
        case Con::Medpack:
            return ItemLook{"QV_Icons_medPack", engine::Vector3{51, 52, 1}, "medpack", "GenericMedpack",
                            "Small Medpack: Provides small boost to health."};
        case Con::LargeMedpack:
            return ItemLook{"QV_Icons_large_med", engine::Vector3{71, 52, 1}, "largeMedpack",
                            "AdvancedMedpack", "Large Medpack: Provides large boost to health."};
        case Con::Sniper:
            return ItemLook{"QV_Icons_sniper", std::nullopt, "sniper", "", ""};
        default:
            return std::nullopt;
    }
}

// The icon sizes are canvas units: they size the widget (a scale would multiply its own size).
void sizeIcon(engine::Sprite& s, engine::Vector3 size) {
    s.width = size.x;
    s.height = size.y;
}
void setIcon(engine::Sprite* s, const std::string& name, float sx, float sy) {
    if (!s) return;
    s->spriteName = name;
    sizeIcon(*s, {sx, sy, 1});
}
// This switches the sprite alone, and the refill later reads that state back through enabled() to
// decide which tooltips to blank.
void enable(engine::Sprite* s, bool on) {
    if (s) s->setEnabled(on);
}
void setText(engine::Label* l, const std::string& text) {
    if (l) l->text = text;
}
// Labels are switched through their whole object, unlike sprites in enable.
void showLabel(engine::Label* l, bool shown) {
    if (l) l->gameObject()->SetActive(shown);
}
bool isGrenade(const EquipmentPiece* item) {
    return dynamic_cast<const Grenade*>(item) != nullptr;
}
bool isFlash(const EquipmentPiece* item) {
    const auto* g = dynamic_cast<const Grenade*>(item);
    return g && g->behavior == Grenade::GrenadeBehavior::Flashbang;
}
bool isMedkit(const EquipmentPiece* item) {
    return item && (item->consumableType == Con::Medpack || item->consumableType == Con::LargeMedpack);
}
// Points the soldier's current slot at a grenade he carries (the second slot's when both hold one); answers
// whether he carries both kinds, so that he must choose which to use.
bool selectGrenadeSlot(PlayerCharacter& s) {
    // With a frag in slot 1 and a flash in slot 2 the current slot ends as 2 and the answer is
    // true. Two frags also end on slot 2 but answer false, so nothing is asked. Without a grenade
    // the current slot stays untouched.
    bool frag = false, flash = false;
    for (int slot : {1, 2}) {
        EquipmentPiece* item = slot == 1 ? s.gear.itemOne.get() : s.gear.itemTwo.get();
        if (!isGrenade(item)) continue;
        s.gear.currItemSlot = slot;
        (isFlash(item) ? flash : frag) = true;
    }
    return frag && flash;
}
// The order waits, its button orange and disabled, while the inventory options ask which item it uses.
void askForItem(ChoicePanel* p, engine::Object* orderButton, bool& choosing) {
    if (p) {
        Kit::setBackground(orderButton, Kit::kOrangeButton);
        Kit::setDisabled(orderButton, true);
    }
    // The flag is what makes pressInv take the next inventory press as the answer to this question
    // instead of as an order to use the item.
    choosing = true;
    if (p) p->slideOutInvOptions();
}
// -1 stands for a soldier without character info. It is no valid row of kClassOrders, so callers
// check the range before they index the table.
int classOf(const PlayerCharacter& s) {
    return s.record.myInfo ? int(s.record.myInfo->myOverridenClass()) : -1;
}
bool canStabilize(PlayerCharacter& s) {
    // The carried kit is tested first, so the helper is asked only about soldiers who have
    // something to stabilize with.
    return (s.HasConsumableOfType(Con::Medpack) || s.HasConsumableOfType(Con::LargeMedpack)) &&
           TacticHelper::isStabilizeAvailable(s);
}

}  // namespace

// A missing manager, an index out of range and an empty slot all come back as null, so callers
// need a single test.
PlayerCharacter* OrderMenu::soldier(int index) const {
    GameManager* gm = GameManager::m.get();
    if (!gm || index < 0 || size_t(index) >= gm->playerCharacters.size()) return nullptr;
    return gm->playerCharacters[size_t(index)].get();
}

// Every soldier goes back to full-speed move, his class order and no item; the loop then corrects
// the entries that his class or gear rules out.
void OrderMenu::resetCurrChoices() {
    soldierCurrMoves.fill(MoveType::move);
    soldierCurrTactic.fill(0);
    soldierCurrInv.fill(-1);
    for (int i = 0; i < 4; ++i) {
        PlayerCharacter* s = soldier(i);
        if (!s) continue;
        // An Intelligence soldier with no door to wedge starts on his final order (1), or on -1
        // when he has none. The other classes are corrected by updateTacSlideIcon when their
        // slider is drawn.
        if (classOf(*s) == int(Spec::Intelligence) && !TacticHelper::isWedgeDoorAvailable(*s))
            soldierCurrTactic[size_t(i)] = s->isFinalTacticAvailable ? 1 : -1;
        // The first filled slot wins: an empty slot one with an item in slot two gives 1, and two
        // empty slots give -1.
        soldierCurrInv[size_t(i)] = s->gear.itemOne ? 0 : s->gear.itemTwo ? 1 : -1;
    }
}

// A true answer also proves that the manager exists, which is why the press methods use
// GameManager::m without testing it again.
bool OrderMenu::ableToSelectTactic() const {
    const GameManager* gm = GameManager::m.get();
    return gm && (gm->state == GameManager::GameState::ChoosingForTactic ||
                  gm->state == GameManager::GameState::FocusedOnSoldier);
}

// Callers run this before they start a different order, so that the open one is cancelled first;
// with nothing open it does nothing.
void OrderMenu::cancelOpenOrder() {
    if (GameManager* gm = GameManager::m.get())
        if (Tactic* open = gm->currentTactic.get()) open->cancel();
}

void OrderMenu::closePanel() {
    if (ChoicePanel* p = panel.get()) p->slideInChoices();
}

// The refill comes first, then the HUD is told by message name to renew its command text. The
// choice for soldier i must be stored before this call, since the sliders are drawn from it.
void OrderMenu::closingSteps(int i) {
    ToggleActiveTacticVariation(i);
    if (engine::Object* hud = hudObject.get()) hud->SendMessage("updateCommandPanelText");
}

void OrderMenu::SetTooltipStuff(engine::Object& button, const std::string& headerText,
                                const std::string& bodyText) {
    ChoicePanel* p = panel.get();
    // Nothing is written without a panel, nor on a button that carries no tooltip component.
    if (!p) return;
    auto* tooltip = button.GetComponent<PCTooltipObject>();
    if (!tooltip) return;
    std::string body = bodyText;
    // Line breaks become spaces, so the body reads as one running text: "a\nb" turns into "a b".
    for (char& c : body)
        if (c == '\n') c = ' ';
    tooltip->headerText = headerText;
    tooltip->bodyText = body;
}

// Finds the button by its object name among the panel's seven choice buttons. An unknown name, or
// a button without a tooltip component, gives a pair of empty texts.
OrderMenu::Tooltip OrderMenu::tooltipOf(const std::string& buttonName) const {
    const ChoicePanel* p = panel.get();
    if (!p) return {};
    for (const engine::Ref<engine::Object>& button :
         {p->tacButton1, p->tacButton2, p->invButton1, p->invButton2, p->moveButton1, p->moveButton2,
          p->moveButton3})
        if (button && button->name() == buttonName)
            if (const auto* tooltip = button->GetComponent<PCTooltipObject>())
                return {tooltip->headerText, tooltip->bodyText};
    return {};
}

// Drops a pending question about which item to use: the button that askForItem coloured and
// disabled is restored, and all three flags fall together, even when there is no panel.
void OrderMenu::giveUpOnChoosingGrenade() {
    if (ChoicePanel* p = panel.get()) {
        for (engine::Object* b : {p->tacButton1.get(), p->tacButton2.get()})
            Kit::setBackground(b, Kit::kWhiteButton);
        Kit::setDisabled(p->tacButton1.get(), false);
        // The final order's button stays shut for a soldier without one: every slide of the panel ends a
        // pick, and must not open that order to him.
        const PlayerCharacter* s = soldier(currentMan);
        Kit::setDisabled(p->tacButton2.get(), !(s && s->isFinalTacticAvailable));
    }
    choosingThrowAndGoGrenade = choosingStabilizeMedkit = choosingCatchGrenade = false;
}

// --- The refill.

void OrderMenu::ToggleActiveTacticVariation(int activeIndex) {
    // The three sliders draw currentMan, while the buttons below draw activeIndex. ButtonPressed
    // passes currentMan down as that index, so both show the same soldier on a press.
    updateInvSlideIcon();
    updateMoveSlideIcon();
    updateTacSlideIcon();
    PlayerCharacter* s = soldier(activeIndex);
    ChoicePanel* p = panel.get();
    // The sliders above make their own checks; from here on the refill helpers rely on the soldier
    // and the panel being present.
    if (!s || !p) return;
    // The first order is shown as open by default; refillClassOrders takes this back through
    // crossFirst when the soldier cannot use it.
    enable(p->tactic1ButtonIcon.get(), true);
    showLabel(p->tac1Text.get(), true);

    // The second order follows the soldier's final order: without one its cross is shown, its icon
    // and label are hidden and its button is disabled.
    const bool finalOpen = s->isFinalTacticAvailable;
    Kit::show(p->tacXOut2.get(), !finalOpen);
    enable(p->tactic2ButtonIcon.get(), finalOpen);
    if (!finalOpen) Kit::setBackground(p->tacButton2.get(), Kit::kWhiteButton);
    Kit::setDisabled(p->tacButton2.get(), !finalOpen);
    showLabel(p->tac2Text.get(), finalOpen);

    const bool two = bool(s->gear.itemTwo);
    Kit::show(p->invXOut2.get(), !two);
    enable(p->inv2ButtonIcon.get(), two);
    // The white background removes any orange left on the button from an earlier choice.
    if (!two) Kit::setBackground(p->invButton2.get(), Kit::kWhiteButton);
    Kit::setDisabled(p->invButton2.get(), !two);
    showLabel(p->inv2Text.get(), two);

    const bool one = bool(s->gear.itemOne);
    Kit::show(p->invXOut1.get(), !one);
    enable(p->inv1ButtonIcon.get(), one);
    if (one) {
        Kit::setDisabled(p->invButton1.get(), false);
    } else {
        Kit::show(p->invButton1.get(), false);
    }
    showLabel(p->inv1Text.get(), one);

    // The refills must follow the switching above, because their crosses turn off icons and labels
    // that were just turned on.
    refillClassOrders(*s);
    refillItems(*s);

    const engine::Sprite* icons[4] = {p->tactic1ButtonIcon.get(), p->tactic2ButtonIcon.get(),
                                      p->inv1ButtonIcon.get(), p->inv2ButtonIcon.get()};
    engine::Object* buttons[4] = {p->tacButton1.get(), p->tacButton2.get(), p->invButton1.get(),
                                  p->invButton2.get()};
    // This runs after the refills, so it sees their result. A soldier of the throwing class
    // without a grenade has his catch tooltip written and then his icon crossed out; here that
    // tooltip is blanked again.
    for (size_t k = 0; k < 4; ++k)
        if (icons[k] && !icons[k]->enabled() && buttons[k]) SetTooltipStuff(*buttons[k], "", "");
    // Ours: the three moves, which show only their icons, are named in their tooltips too.
    const char* moves[3][2] = {
        {"hold", "holdDesc"}, {"halfSpeed", "halfSpeedDesc"}, {"normalSpeed", "normalSpeedDesc"}};
    engine::Object* moveButtons[3] = {p->moveButton1.get(), p->moveButton2.get(), p->moveButton3.get()};
    for (size_t k = 0; k < 3; ++k)
        if (moveButtons[k]) SetTooltipStuff(*moveButtons[k], upperLoc(moves[k][0]), loc(moves[k][1]));
    if (SoldierPortraitBar* bar = portraitBar.get()) bar->UpdateManBarTactics();
}

// Writes both class orders and crosses out those that cannot be used now. The caller has already
// checked the panel, and the second button's cross already reflects whether the final order is
// open.
void OrderMenu::refillClassOrders(PlayerCharacter& s) {
    ChoicePanel* p = panel.get();
    const int cls = classOf(s);
    // The table has rows 0 to 5, so a soldier without info (-1) or with a class beyond them stops
    // here.
    if (cls < 0 || cls > 5) return;
    const ClassOrder& first = kClassOrders[cls][0];
    const ClassOrder& second = kClassOrders[cls][1];
    // The icon is written in any case; the two flags add the label and the tooltip.
    auto writeFirst = [&](bool label, bool tooltip) {
        setIcon(p->tactic1ButtonIcon.get(), first.icon, first.sx, first.sy);
        if (label) setText(p->tac1Text.get(), upperLoc(first.key));
        if (tooltip) SetTooltipStuff(*p->tacButton1, upperLoc(first.key), loc(first.descKey));
    };
    auto writeSecond = [&](bool label) {
        setIcon(p->tactic2ButtonIcon.get(), second.icon, second.sx, second.sy);
        if (label) setText(p->tac2Text.get(), upperLoc(second.key));
        SetTooltipStuff(*p->tacButton2, upperLoc(second.key), loc(second.descKey));
    };
    auto usableFirst = [&] { Kit::show(p->tacXOut1.get(), false); };
    // The reason is a text key shown in place of the label, which tells a cooldown from an order
    // that is simply unavailable.
    auto crossFirst = [&](const char* reason) {
        enable(p->tactic1ButtonIcon.get(), false);
        showLabel(p->tac1Text.get(), false);
        Kit::show(p->tacXOut1.get(), true);
        setText(p->tac1NotAvailableText.get(), loc(reason));
    };
    // The second order's cross carries no reason text.
    auto crossSecond = [&] {
        enable(p->tactic2ButtonIcon.get(), false);
        showLabel(p->tac2Text.get(), false);
        Kit::show(p->tacXOut2.get(), true);
    };
    switch (Spec(cls)) {
        // The first order of these two classes has no condition of its own, so it is always shown
        // as usable.
        case Spec::FireteamLeader:
        case Spec::DirectAction:
            usableFirst();
            writeFirst(true, true);
            writeSecond(true);
            break;
        case Spec::WeaponsSergeant:
            // A cooldown of 0 leaves the order open; from 1 upwards it is crossed out with the
            // cooldown text.
            if (s.firstTacticCooldown < 1) {
                usableFirst();
                writeFirst(true, true);
            } else {
                crossFirst("tacticCooldown");
            }
            if (s.isFinalTacticAvailable) {
                setIcon(p->tactic2ButtonIcon.get(), second.icon, second.sx, second.sy);
                SetTooltipStuff(*p->tacButton2, upperLoc(second.key), loc(second.descKey));
                // Having the final order is not enough here: when the helper says surprise is not
                // available at present, the button is crossed out although the soldier owns the
                // order.
                if (TacticHelper::isSurpriseAvailable(s))
                    setText(p->tac2Text.get(), upperLoc(second.key));
                else
                    crossSecond();
            }
            break;
        case Spec::Zedezuer:
            // Both icons are set before the grenade test, so the right pictures are in place even
            // when both orders are then crossed out.
            writeFirst(false, false);
            writeSecond(true);
            if (s.HasConsumableOfType(Con::Grenade)) {
                usableFirst();
                writeFirst(true, true);
            } else {
                crossFirst("tacticUnavailable");
                // Throwing and catching both need a carried grenade, so without one the second
                // order is shut too, whatever the final order says.
                crossSecond();
            }
            break;
        case Spec::Medic:
            // Only the first order depends on a medkit; the final order below is written whenever
            // the soldier has it.
            if (canStabilize(s)) {
                usableFirst();
                writeFirst(true, true);
            } else {
                crossFirst("tacticUnavailable");
            }
            if (s.isFinalTacticAvailable) writeSecond(true);
            break;
        case Spec::Intelligence:
            writeFirst(true, true);
            if (TacticHelper::isWedgeDoorAvailable(s)) {
                usableFirst();
            } else {
                crossFirst("tacticUnavailable");
                if (!s.isFinalTacticAvailable) {
                    // With neither the wedge nor the final order open nothing is left to choose,
                    // so the stored choice becomes -1 and the slider is drawn again to show its
                    // cross.
                    soldierCurrTactic[size_t(currentMan)] = -1;
                    updateTacSlideIcon();
                }
            }
            writeSecond(true);
            break;
    }
}

void OrderMenu::refillItems(PlayerCharacter& s) {
    ChoicePanel* p = panel.get();
    struct Slot {
        EquipmentPiece* item;
        engine::Sprite* icon;
        engine::Label* text;
        engine::Object* button;
    } slots[2] = {{s.gear.itemOne.get(), p->inv1ButtonIcon.get(), p->inv1Text.get(), p->invButton1.get()},
                  {s.gear.itemTwo.get(), p->inv2ButtonIcon.get(), p->inv2Text.get(), p->invButton2.get()}};
    for (const Slot& slot : slots) {
        // The refill has already switched an empty slot's icon and label off, so there is nothing
        // to write for it.
        if (!slot.item) continue;
        enable(slot.icon, true);
        std::optional<ItemLook> look = lookOf(*slot.item);
        if (!look) continue;
        if (slot.icon) slot.icon->spriteName = look->icon;
        // The size is written when the look names one; a sniper item keeps the icon's present
        // size.
        if (look->size && slot.icon) sizeIcon(*slot.icon, *look->size);
        setText(slot.text, upperLoc(look->labelKey));
        if (!look->headerKey.empty() && slot.button)
            SetTooltipStuff(*slot.button, upperLoc(look->headerKey), look->body);
    }
}

// --- The sliders.

void OrderMenu::updateMoveSlideIcon() {
    ChoicePanel* p = panel.get();
    // The choices are kept for soldiers 0 to 3, so any other index must stop before the lookup.
    if (!p || currentMan < 0 || currentMan > 3) return;
    switch (soldierCurrMoves[size_t(currentMan)]) {
        case MoveType::hold:
            setIcon(p->moveSlideOutSprite.get(), "QV_Icons_hold", 35.6f, 70);
            setText(p->moveSliderText.get(), upperLoc("hold"));
            break;
        case MoveType::halfspeed:
            setIcon(p->moveSlideOutSprite.get(), "QV_Icons_halfSpeed", 59.7f, 59.7f);
            setText(p->moveSliderText.get(), upperLoc("halfSpeed"));
            break;
        case MoveType::move:
            setIcon(p->moveSlideOutSprite.get(), "QV_Icons_fullSpeed", 71, 59.7f);
            setText(p->moveSliderText.get(), upperLoc("normalSpeed"));
            break;
    }
}

// First corrects the stored order to one the soldier can still give, then draws it on the slider
// or shows the cross with a reason.
void OrderMenu::updateTacSlideIcon() {
    ChoicePanel* p = panel.get();
    PlayerCharacter* s = soldier(currentMan);
    if (!p || !s) return;
    // This is a reference, so the corrections below are stored. ButtonPressed reads the same entry
    // when the slider is pressed and repeats nothing for a negative value.
    int& choice = soldierCurrTactic[size_t(currentMan)];
    const int cls = classOf(*s);
    // The fallback when the first order is closed: 1 picks the final order, -1 means that no order
    // is left.
    const int finalOr = s->isFinalTacticAvailable ? 1 : -1;
    if (cls == int(Spec::Zedezuer) && !s->HasConsumableOfType(Con::Grenade)) {
        // No fallback to the final order here, since catching needs a grenade as much as throwing
        // does.
        choice = -1;
    } else if ((cls == int(Spec::Medic) && !canStabilize(*s)) ||
               (cls == int(Spec::Intelligence) && !TacticHelper::isWedgeDoorAvailable(*s))) {
        // A medic without a medkit moves to regeneration (1) if his final order is open, and to -1
        // if it is not.
        choice = finalOr;
    } else if (cls == int(Spec::WeaponsSergeant) && s->firstTacticCooldown > 0) {
        // -2 closes the slider just as -1 does but selects the cooldown text, because this order
        // comes back by itself once the cooldown has run down.
        choice = s->isFinalTacticAvailable ? 1 : -2;
    }
    if (choice == -1 || choice == -2) {
        Kit::show(p->tacSlideOutButton.get(), false);
        showLabel(p->tacSliderText.get(), false);
        enable(p->tacSlideOutSprite.get(), false);
        Kit::show(p->tacSlideXOut.get(), true);
        setText(p->tacSliderNotAvailableText.get(),
                loc(choice == -1 ? "tacticUnavailable" : "tacticCooldown"));
        return;
    }
    showLabel(p->tacSliderText.get(), true);
    enable(p->tacSlideOutSprite.get(), true);
    Kit::show(p->tacSlideXOut.get(), false);
    // The choice is the column of kClassOrders, 0 for the class order and 1 for the final order;
    // the range test keeps an unknown class out of the table.
    if ((choice == 0 || choice == 1) && cls >= 0 && cls <= 5) {
        const ClassOrder& order = kClassOrders[cls][choice];
        setIcon(p->tacSlideOutSprite.get(), order.icon, order.sx, order.sy);
        setText(p->tacSliderText.get(), upperLoc(order.key));
    }
}

void OrderMenu::updateInvSlideIcon() {
    ChoicePanel* p = panel.get();
    PlayerCharacter* s = soldier(currentMan);
    if (!p || !s) return;
    // The label, icon and cross are first set as for a carried item, and the -1 case below
    // reverses all three.
    showLabel(p->invSliderText.get(), true);
    enable(p->invSlideOutSprite.get(), true);
    Kit::show(p->invSlideXOut.get(), false);
    const int choice = soldierCurrInv[size_t(currentMan)];
    if (choice == -1) {
        Kit::show(p->invSlideOutButton.get(), false);
        showLabel(p->invSliderText.get(), false);
        enable(p->invSlideOutSprite.get(), false);
        Kit::show(p->invSlideXOut.get(), true);
        return;
    }
    if (choice != 0 && choice != 1) return;
    // Choices count the slots from 0, while currItemSlot counts them from 1: choice 1 is itemTwo,
    // which is slot 2.
    const EquipmentPiece* item = choice == 1 ? s->gear.itemTwo.get() : s->gear.itemOne.get();
    // The first slot may be empty after its button was pressed: nothing to show then.
    if (!item) return;
    std::optional<ItemLook> look = lookOf(*item);
    if (!look) return;
    if (engine::Sprite* icon = p->invSlideOutSprite.get()) {
        icon->spriteName = look->icon;
        if (look->size) sizeIcon(*icon, *look->size);
    }
    setText(p->invSliderText.get(), upperLoc(look->labelKey));
}

// --- The item choice.

void OrderMenu::HandleItemSelection() {
    GameManager* gm = GameManager::m.get();
    PlayerCharacter* s = gm ? gm->currentlyFocusedOnSoldier.get() : nullptr;
    if (!s || currentMan < 0 || currentMan > 3) return;
    const int c = soldierCurrInv[size_t(currentMan)];
    EquipmentPiece* item = c == 0 ? s->gear.itemOne.get() : c == 1 ? s->gear.itemTwo.get() : nullptr;
    // A choice of -1 and an empty slot both end here, before any open order is cancelled.
    if (!item) return;
    switch (item->consumableType) {
        case Con::Grenade:
            cancelOpenOrder();
            // The flag tells the manager whether the grenade is a flashbang; a grenade order is
            // started anew on every press.
            gm->startChoosingForUseGrenade(isFlash(item));
            break;
        case Con::EnergyDrink:
        case Con::Medpack:
        case Con::LargeMedpack:
        case Con::Sniper:
            // When an item order is already open, a further press leaves it running. A leftover
            // UseConsumable kind with no open order does not count, so that case starts a new one.
            if (!(s->orders.tacticVariation == Kind::UseConsumable && gm->currentTactic)) {
                cancelOpenOrder();
                s->orders.tacticVariation = Kind::UseConsumable;
                gm->startChoosingForUseItem();
            }
            break;
        default:
            break;
    }
    // The panel is refreshed here, so pressInv has only the HUD message left to send.
    ToggleActiveTacticVariation(currentMan);
}

// --- The buttons.

void OrderMenu::pressMove(MoveType type, int i) {
    if (!ableToSelectTactic()) return;
    GameManager* gm = GameManager::m.get();
    PlayerCharacter* s = gm->currentlyFocusedOnSoldier.get();
    click();
    closePanel();
    const Kind kind = type == MoveType::move        ? Kind::Move
                      : type == MoveType::halfspeed ? Kind::HalfSpeed
                                                    : Kind::HoldPosition;
    if (!s) return;
    // The same move with its order still open needs no restart: the press has clicked and closed
    // the panel, and nothing else changes. Both parts are needed, as the kind alone may remain
    // after its order has ended.
    if (s->orders.tacticVariation == kind && gm->currentTactic) return;
    // Stored before closingSteps, whose redraw takes the move slider's icon and text from this
    // entry.
    soldierCurrMoves[size_t(i)] = type;
    if (type == MoveType::move) {
        gm->startChoosingForMoveIndividual();
        s->orders.tacticVariation = Kind::Move;
    } else if (type == MoveType::halfspeed) {
        gm->startChoosingForMoveHalfSpeed();
        s->orders.tacticVariation = Kind::HalfSpeed;
    } else {
        gm->startChoosingForHoldPosition();
    }
    closingSteps(i);
}

void OrderMenu::pressTactic1(int i) {
    if (!ableToSelectTactic()) return;
    GameManager* gm = GameManager::m.get();
    PlayerCharacter* s = gm->currentlyFocusedOnSoldier.get();
    if (!s) return;
    ChoicePanel* p = panel.get();
    click();
    // 0 marks the class order as this soldier's choice; pressTactic2 stores 1 for the final order.
    soldierCurrTactic[size_t(i)] = 0;
    const int cls = classOf(*s);
    switch (cls) {
        case int(Spec::FireteamLeader):
            cancelOpenOrder();
            gm->startChoosingForDrawFire();
            closePanel();
            break;
        case int(Spec::Zedezuer): {
            if (!s->HasConsumableOfType(Con::Grenade)) return;
            // Carrying both kinds leaves here before the open order is cancelled, so that order
            // stands until pressInv has the answer.
            if (selectGrenadeSlot(*s)) {
                askForItem(p, p ? p->tacButton1.get() : nullptr, choosingThrowAndGoGrenade);
                return;
            }
            cancelOpenOrder();
            // The grenade about to be thrown also becomes the inventory choice: slot 2 is stored
            // as 1.
            soldierCurrInv[size_t(i)] = s->gear.currItemSlot - 1;
            gm->startChoosingForThrowAndGo();
            closePanel();
            break;
        }
        case int(Spec::Medic): {
            bool small = false, large = false;
            // Slot 2 is looked at first, so slot 1 wins when both hold a kit. Two small kits leave
            // the current slot at 1 and ask nothing; a small and a large one lead to the question
            // below.
            for (int slot : {2, 1}) {
                EquipmentPiece* item = slot == 1 ? s->gear.itemOne.get() : s->gear.itemTwo.get();
                if (!isMedkit(item)) continue;
                s->gear.currItemSlot = slot;
                (item->consumableType == Con::Medpack ? small : large) = true;
            }
            if (small && large) {
                askForItem(p, p ? p->tacButton1.get() : nullptr, choosingStabilizeMedkit);
                return;
            }
            cancelOpenOrder();
            gm->startChoosingForStabilize();
            closePanel();
            break;
        }
        case int(Spec::DirectAction):
            cancelOpenOrder();
            gm->startChoosingForSprint();
            closePanel();
            break;
        case int(Spec::Intelligence):
            cancelOpenOrder();
            gm->startChoosingForWedgeDoor();
            closePanel();
            break;
        default:  // the weapons sergeant, and any class the table does not know
            // While suppression is already the soldier's order, a further press plays no voice
            // line and starts nothing; it just closes the panel and refreshes it.
            if (s->orders.tacticVariation != Kind::Suppression) {
                const PlayerCharacter* first =
                    gm->playerCharacters.empty() ? nullptr : gm->playerCharacters[0].get();
                if (first)
                    engine::AudioController::Play(first->look.voiceType + "PreSuppressing", 0.7f, 0.1f);
                gm->startChoosingForSuppressingFire();
            }
            closePanel();
            break;
    }
    closingSteps(i);
}

void OrderMenu::startRegeneration() {
    if (GameManager* gm = GameManager::m.get()) gm->startChoosingForRegeneration();
}

void OrderMenu::pressTactic2(int i) {
    if (!ableToSelectTactic()) return;
    GameManager* gm = GameManager::m.get();
    PlayerCharacter* s = gm->currentlyFocusedOnSoldier.get();
    if (!s) return;
    ChoicePanel* p = panel.get();
    click();
    // The refill disables this button for a soldier without the final order; here the choice is
    // simply recorded as 1.
    soldierCurrTactic[size_t(i)] = 1;
    switch (classOf(*s)) {
        case int(Spec::FireteamLeader):
            cancelOpenOrder();
            gm->startChoosingForMoveMoraleBoost();
            break;
        case int(Spec::WeaponsSergeant):
            cancelOpenOrder();
            gm->startChoosingForSurprise();
            break;
        case int(Spec::Medic):
            cancelOpenOrder();
            startRegeneration();
            break;
        case int(Spec::DirectAction):
            cancelOpenOrder();
            gm->startChoosingForFirstShot();
            break;
        case int(Spec::Intelligence):
            cancelOpenOrder();
            gm->startChoosingForGhostMove();
            break;
        case int(Spec::Zedezuer): {
            // Without a grenade there is nothing to catch with, and the press ends before the open
            // order is touched.
            if (!s->HasConsumableOfType(Con::Grenade)) return;
            if (selectGrenadeSlot(*s)) {
                askForItem(p, p ? p->tacButton2.get() : nullptr, choosingCatchGrenade);
                return;
            }
            cancelOpenOrder();
            // selectGrenadeSlot has just pointed the current slot at the grenade, so SelectedItem
            // is the one whose kind is passed on.
            gm->startChoosingForCatch(isFlash(s->SelectedItem()));
            break;
        }
        default:
            break;
    }
    closingSteps(i);
    closePanel();
}

// An inventory button has two meanings: while a choosing flag is set it answers which item the
// waiting order uses, otherwise it orders the use of the item itself.
void OrderMenu::pressInv(int slot, int i) {
    GameManager* gm = GameManager::m.get();
    PlayerCharacter* s = gm ? gm->currentlyFocusedOnSoldier.get() : nullptr;
    if (!gm) return;
    if (choosingThrowAndGoGrenade || choosingStabilizeMedkit || choosingCatchGrenade) {
        if (!s) return;
        click();
        s->gear.currItemSlot = slot;
        // The earlier order is cancelled only now, because askForItem left it open while the
        // question was pending.
        cancelOpenOrder();
        if (choosingThrowAndGoGrenade)
            gm->startChoosingForThrowAndGo();
        else if (choosingStabilizeMedkit)
            gm->startChoosingForStabilize();
        else if (isGrenade(s->SelectedItem()))
            gm->startChoosingForCatch(isFlash(s->SelectedItem()));
        closePanel();
        closingSteps(i);
        return;
    }
    if (!ableToSelectTactic()) return;
    click();
    if (PlayerCharacter* pc = soldier(i)) pc->gear.currItemSlot = slot;
    // Buttons and currItemSlot count from 1, stored choices from 0, so slot 2 becomes choice 1.
    // HandleItemSelection reads this entry, so it must be written before that call.
    soldierCurrInv[size_t(i)] = slot - 1;
    closePanel();
    HandleItemSelection();
    if (engine::Object* hud = hudObject.get()) hud->SendMessage("updateCommandPanelText");
}

// True means that the id belongs to this menu, even when the press has no effect; false tells the
// caller that it is some other button.
bool OrderMenu::ButtonPressed(const std::string& id) {
    static const std::string kMoves[3] = {"ChoiceButtonMove1", "ChoiceButtonMove2", "ChoiceButtonMove3"};
    const bool isMove = id == kMoves[0] || id == kMoves[1] || id == kMoves[2];
    const bool isTactic = id == "ChoiceButtonTactic1" || id == "ChoiceButtonTactic2";
    const bool isInv = id == "ChoiceButtonInv1" || id == "ChoiceButtonInv2";
    const bool isSlider =
        id == "ChoiceButtonMoveSlider" || id == "ChoiceButtonTacticSlider" || id == "ChoiceButtonInvSlider";
    if (!isMove && !isTactic && !isInv && !isSlider) return false;
    GameManager* gm = GameManager::m.get();
    // The press methods index the per-soldier choices with this value unchecked, so anything
    // outside 0 to 3 must stop here.
    if (!gm || currentMan < 0 || currentMan > 3) return true;
    const int i = currentMan;
    if (isSlider) {
        click();
        ChoicePanel* p = panel.get();
        if (!p) return true;
        // The id of the option button that stands for the stored choice; it stays empty when there
        // is no usable choice.
        std::string again;
        if (id == "ChoiceButtonMoveSlider") {
            // A slider's first press slides its options out and stops there. Pressed again while
            // they are out, it repeats the stored choice: halfspeed gives "ChoiceButtonMove2", as
            // if that button had been pressed.
            if (!p->moveOptionsOut) return p->slideOutMoveOptions(), true;
            const MoveType m = soldierCurrMoves[size_t(i)];
            again = m == MoveType::hold ? kMoves[0] : m == MoveType::halfspeed ? kMoves[1] : kMoves[2];
        } else if (id == "ChoiceButtonTacticSlider") {
            if (!p->tacticOptionsOut) return p->slideOutTacticOptions(), true;
            // A stored -1 or -2 matches neither line below, so a closed order is not started
            // through the slider.
            const int t = soldierCurrTactic[size_t(i)];
            if (t == 0) again = "ChoiceButtonTactic1";
            if (t == 1) again = "ChoiceButtonTactic2";
        } else {
            if (!p->invOptionsOut) return p->slideOutInvOptions(), true;
            const int c = soldierCurrInv[size_t(i)];
            if (c == 0) again = "ChoiceButtonInv1";
            if (c == 1) again = "ChoiceButtonInv2";
        }
        // ableToSelectTactic does not accept the ViewingInfo state, so info mode is turned off
        // before the order is tried.
        if (gm->state == GameManager::GameState::ViewingInfo) gm->turnOffInfoMode();
        // The call goes one level deep, since the repeated id is always an option button and not a
        // slider.
        if (!again.empty()) ButtonPressed(again);
        return true;
    }
    // Option buttons leave info mode for the same reason as the sliders above, before their press
    // method checks the state.
    if (gm->state == GameManager::GameState::ViewingInfo) gm->turnOffInfoMode();
    if (isMove)
        pressMove(id == kMoves[2]   ? MoveType::move
                  : id == kMoves[1] ? MoveType::halfspeed
                                    : MoveType::hold,
                  i);
    else if (isTactic)
        (id == "ChoiceButtonTactic1") ? pressTactic1(i) : pressTactic2(i);
    else
        pressInv(id == "ChoiceButtonInv1" ? 1 : 2, i);
    return true;
}
