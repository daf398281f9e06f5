/*
 * Builds the sidebar of order choices and runs its slides: the panel itself, and three rows whose
 * options come out from a slider button one after another. Each row slide is a tween whose end
 * calls the next step, so opening and folding are chains of small methods. A row's state lies in
 * its out flag and in whether its first option's holder is shown: the flag falls when folding
 * starts, the holder is hidden when it ends. Closing the panel folds the open rows first, and each
 * row's last step calls slideInChoices again until none is left.
 */
#include "presentation/hud/ChoicePanel.h"

#include "campaign/PCTooltipObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "presentation/hud/HudWidgetKit.h"
#include "presentation/hud/OrderMenu.h"

using Kit = HudWidgetKit;

namespace {
// Captions on the white and orange plates of the options read in dark letters.
const engine::Color kOnPlate{0.1f, 0.12f, 0.15f, 1};
// Rows lie 130 apart, so the 100-high sliders keep a gap of 30.
constexpr float kRowY[3] = {130, 0, -130};  // move, class order, item
constexpr float kSliderX = -90;
// Resting x of the first, second and third option, counted outwards from the slider at -90.
// Neighbours are 102 apart, which leaves 6 between plates 96 wide; the two-option rows use the
// first two values.
constexpr float kOptionX[3] = {-304, -406, -508};

// Changes x alone, so a sliding holder keeps the y and z it was built with.
engine::Vector3 withX(const engine::Object& o, float x) {
    engine::Vector3 p = o.transform().localPosition();
    p.x = x;
    return p;
}
}  // namespace

// The holder is the button's direct parent, so nothing may be put between the two in the tree.
// Null when the button is missing.
engine::Object* ChoicePanel::holderOf(const engine::Ref<engine::Object>& button) {
    engine::Object* b = button.get();
    return b ? b->parent() : nullptr;
}

// The order matters: the crosses are hung on slider holders and the move icons on move buttons,
// and both are dereferenced without a test. Sliders, options and the lower buttons start hidden;
// choicesOut, toggleOut and the row steps show them.
void ChoicePanel::build(engine::Object& uiParent, engine::Object& dispatchTarget) {
    anchor = &Kit::node("ChoicePanelAnchor", uiParent);
    layout(Kit::canvasWidth(uiParent));
    sidebar = &Kit::node("ChoicesSidebar", *anchor, {kAwayX, kSidebarY, kSidebarZ});
    engine::Object* rows[3];
    const char* rowNames[3] = {"MoveRow", "TacticRow", "InvRow"};
    for (int r = 0; r < 3; ++r) rows[r] = &Kit::node(rowNames[r], *sidebar, {0, kRowY[r], 0});

    // A slider: its holder gives the row's resting x; the tabs decorate the closed row.
    auto slider = [&](int r, const std::string& id, engine::Ref<engine::Object>& button,
                      engine::Ref<engine::Object>& tabs, engine::Ref<engine::Sprite>& icon,
                      engine::Ref<engine::Label>& text) {
        // This holder stays shown when its slider is hidden, and its x is read later as the start
        // and the end of the first option's slide.
        engine::Object& holder = Kit::node(id + "Holder", *rows[r], {kSliderX, 0, 0});
        engine::Sprite& b = Kit::button(id, holder, {}, 100, 100, Kit::kWhiteButton, dispatchTarget);
        button = b.gameObject();
        icon = &Kit::sprite(id + "Icon", *b.gameObject(), {0, 10, 0}, 60, 60, "");
        text = &Kit::label(id + "Text", *b.gameObject(), {0, -38, 0}, 14);
        text->color = kOnPlate;
        tabs = &Kit::node(id + "Tabs", holder, {52, 0, 0});
        Kit::sprite(id + "TabsSprite", *tabs, {}, 8, 90, "White");
        Kit::show(button.get(), false);
    };
    slider(0, "ChoiceButtonMoveSlider", moveSlideOutButton, moveSlideOutTabs, moveSlideOutSprite,
           moveSliderText);
    slider(1, "ChoiceButtonTacticSlider", tacSlideOutButton, tacSlideOutTabs, tacSlideOutSprite,
           tacSliderText);
    slider(2, "ChoiceButtonInvSlider", invSlideOutButton, invSlideOutTabs, invSlideOutSprite, invSliderText);
    // A row with nothing to offer hides its slider and shows the cross (and why) in its place: they hang
    // on the slider's holder, not on the slider they stand in for.
    tacSlideXOut = &Kit::node("ChoiceButtonTacticSliderXOut", *holderOf(tacSlideOutButton), {});
    Kit::sprite("ChoiceButtonTacticSliderCross", *tacSlideXOut, {}, 70, 70, "Cross");
    tacSliderNotAvailableText =
        &Kit::label("TacSliderNotAvailableText", *holderOf(tacSlideOutButton), {0, -60, 0}, 12);
    invSlideXOut = &Kit::node("ChoiceButtonInvSliderXOut", *holderOf(invSlideOutButton), {});
    Kit::sprite("ChoiceButtonInvSliderCross", *invSlideXOut, {}, 70, 70, "Cross");
    Kit::show(tacSlideXOut.get(), false);
    Kit::show(invSlideXOut.get(), false);

    // An option: a holder of its own, which the row animations move, holding the button.
    auto option = [&](int r, const std::string& id, engine::Ref<engine::Object>& button,
                      engine::Ref<engine::Sprite>* icon, engine::Ref<engine::Label>* text,
                      engine::Ref<engine::Object>* cross) {
        engine::Object& holder = Kit::node(id + "Holder", *rows[r], {kSliderX, 0, 0});
        engine::Sprite& b = Kit::button(id, holder, {}, 96, 96, Kit::kWhiteButton, dispatchTarget);
        button = b.gameObject();
        // Each option names itself in a hover tooltip, which the order menu writes.
        b.gameObject()->AddComponent<PCTooltipObject>();
        // The move options pass null for icon, text and cross; they get fixed icons after the
        // options are made.
        if (icon) *icon = &Kit::sprite(id + "Icon", *b.gameObject(), {0, 10, 0}, 60, 60, "");
        if (text) {
            // Small enough that the longest names ("THROW AND GO", "LARGE MEDPACK") stay on the plate.
            *text = &Kit::label(id + "Text", *b.gameObject(), {0, -38, 0}, 12);
            text->get()->color = kOnPlate;
        }
        if (cross) {
            *cross = &Kit::node(id + "XOut", *b.gameObject(), {});
            Kit::sprite(id + "Cross", **cross, {}, 70, 70, "Cross");
            Kit::show(cross->get(), false);
        }
        Kit::show(button.get(), false);
        // Hidden from the start because a shown first holder counts as a row that is open or still
        // folding.
        Kit::show(&holder, false);
    };
    option(0, "ChoiceButtonMove1", moveButton1, nullptr, nullptr, nullptr);
    option(0, "ChoiceButtonMove2", moveButton2, nullptr, nullptr, nullptr);
    option(0, "ChoiceButtonMove3", moveButton3, nullptr, nullptr, nullptr);
    const char* moveIcons[3] = {"QV_Icons_hold", "QV_Icons_halfSpeed", "QV_Icons_fullSpeed"};
    engine::Object* moves[3] = {moveButton1.get(), moveButton2.get(), moveButton3.get()};
    for (int k = 0; k < 3; ++k) Kit::sprite(moves[k]->name() + "Icon", *moves[k], {}, 60, 60, moveIcons[k]);
    option(1, "ChoiceButtonTactic1", tacButton1, &tactic1ButtonIcon, &tac1Text, &tacXOut1);
    option(1, "ChoiceButtonTactic2", tacButton2, &tactic2ButtonIcon, &tac2Text, &tacXOut2);
    tac1NotAvailableText = &Kit::label("Tac1NotAvailableText", *tacButton1, {0, -60, 0}, 12);
    option(2, "ChoiceButtonInv1", invButton1, &inv1ButtonIcon, &inv1Text, &invXOut1);
    option(2, "ChoiceButtonInv2", invButton2, &inv2ButtonIcon, &inv2Text, &invXOut2);

    slideInButton = Kit::button("ChoicesSlideButton", *sidebar, {kSliderX, 230, 0}, 100, 40,
                                Kit::kWhiteButton, dispatchTarget)
                        .gameObject();
    sitRepButton = Kit::button("ChoiceButtonSitRep", *sidebar, {kSliderX, -240, 0}, 100, 60,
                               Kit::kWhiteButton, dispatchTarget)
                       .gameObject();
    Kit::sprite("ChoiceButtonSitRepIcon", *sitRepButton, {}, 50, 50, "QV_Icons_sitRep");
    choicesToggleButton = Kit::button("ChoicesToggleButton", *sidebar, {kSliderX, 290, 0}, 100, 40,
                                      Kit::kWhiteButton, dispatchTarget)
                              .gameObject();
    // The fold and toggle buttons say what they do: their plates alone read as blank.
    Kit::label("ChoicesSlideButtonText", *slideInButton, {}, 16, "HIDE").color = kOnPlate;
    Kit::label("ChoicesToggleButtonText", *choicesToggleButton, {}, 16, "ORDERS").color = kOnPlate;
    for (engine::Object* o : {slideInButton.get(), sitRepButton.get(), choicesToggleButton.get()})
        Kit::show(o, false);
}

// Half the width less 70: a canvas 1920 wide puts the anchor at x 890. Only the anchor moves, and
// the sidebar's slides are local to it, so a new width does not change their end points.
void ChoicePanel::layout(float canvasWidth) {
    if (engine::Object* a = anchor.get()) a->transform().setLocalPosition({canvasWidth * 0.5f - 70, 0, 0});
}

// --- The panel.

void ChoicePanel::slideOutChoices() {
    if (OrderMenu* m = menu.get()) m->giveUpOnChoosingGrenade();
    // Set when the slide starts, not when it ends, so togglePressed can already close a panel that
    // is still on its way.
    choicesSlidOut = true;
    if (!sidebar) return;
    // The callback runs later, when the panel may be gone, so it holds a Ref and tests it instead
    // of capturing this.
    engine::Ref<ChoicePanel> self(this);
    Kit::moveLocal(*sidebar, {kShownX, kSidebarY, kSidebarZ}, kPanelTime, true, [self] {
        if (self) self->choicesOut();
    });
}

// The move slider is shown in every case, the other two only if their icon sprite exists and is
// enabled. The icons are read on arrival, so a change made during the slide still counts.
void ChoicePanel::choicesOut() {
    Kit::show(moveSlideOutButton.get(), true);
    Kit::show(slideInButton.get(), true);
    Kit::show(sitRepButton.get(), true);
    Kit::show(tacSlideOutButton.get(), tacSlideOutSprite && tacSlideOutSprite->enabled());
    Kit::show(invSlideOutButton.get(), invSlideOutSprite && invSlideOutSprite->enabled());
}

// Runs once per press and again after each row has folded. With all three rows open that makes
// four passes: the first starts the three folds, the next two find a holder still shown and
// return, the last closes the panel. The grenade choice is therefore given up on every pass, and
// that call has to bear repeating.
void ChoicePanel::slideInChoices() {
    if (OrderMenu* m = menu.get()) m->giveUpOnChoosingGrenade();
    slidingAllIn = true;
    bool anyOpen = false;
    // The flag catches an open or opening row, the shown holder one that is still folding with its
    // flag already cleared. In the second case slideInMoveOptions returns at once, but anyOpen
    // still keeps the panel from closing too early.
    if (moveOptionsOut || Kit::shown(holderOf(moveButton1))) {
        anyOpen = true;
        slideInMoveOptions();
    }
    if (tacticOptionsOut || Kit::shown(holderOf(tacButton1))) {
        anyOpen = true;
        slideInTacOptions();
    }
    if (invOptionsOut || Kit::shown(holderOf(invButton1))) {
        slideInInvOptions();
        return;
    }
    // The last row to finish folding closes the panel.
    if (anyOpen || !choicesSlidOut) return;
    slidingAllIn = false;
    for (engine::Object* o : {moveSlideOutButton.get(), tacSlideOutButton.get(), invSlideOutButton.get(),
                              sitRepButton.get(), slideInButton.get(), moveButton1.get(), moveButton2.get(),
                              moveButton3.get(), tacButton1.get(), tacButton2.get(), invButton1.get()})
        Kit::show(o, false);
    choicesSlidOut = false;
    if (sidebar) Kit::moveLocal(*sidebar, {kAwayX, kSidebarY, kSidebarZ}, kPanelTime, true);
}

// False means the panel was not out and nothing was done, so the caller can act on the press
// itself.
bool ChoicePanel::togglePressed() {
    if (!choicesSlidOut) return false;
    slideInChoices();
    return true;
}

void ChoicePanel::toggleOut() {
    Kit::show(choicesToggleButton.get(), true);
}

// --- Opening a row: each step shows the button whose holder arrived and sends the next holder out from it.

namespace {
// Shows `holder`, places it at `fromX` and tweens it to `toX`; then `next`.
void stepOut(ChoicePanel& panel, engine::Object* holder, float fromX, float toX, float time, bool easeOutQuad,
             void (ChoicePanel::*next)()) {
    // A missing holder ends the chain here, unlike in stepIn: the remaining options stay hidden.
    if (!holder) return;
    Kit::show(holder, true);
    holder->transform().setLocalPosition(withX(*holder, fromX));
    engine::Ref<ChoicePanel> self(&panel);
    Kit::moveLocal(*holder, withX(*holder, toX), time, easeOutQuad, [self, next] {
        if (self) ((*self).*next)();
    });
}
// A missing object counts as x 0.
float localX(engine::Object* o) {
    return o ? o->transform().localPosition().x : 0;
}
}  // namespace

// The holders leave in turn: the first goes from -90 to -304, the second from -304 to -406, the
// third from -406 to -508. The flag is set before the first step, so a second press during the
// slide does not restart the row.
void ChoicePanel::slideOutMoveOptions() {
    if (moveOptionsOut) return;
    Kit::show(moveSlideOutTabs.get(), false);
    moveOptionsOut = true;
    stepOut(*this, holderOf(moveButton1), localX(holderOf(moveSlideOutButton)), kOptionX[0], kRowStepTime,
            true, &ChoicePanel::moveOption1Out);
}
void ChoicePanel::moveOption1Out() {
    // The button appears only now, so its holder travelled empty and the option cannot be pressed
    // on the way.
    Kit::show(moveButton1.get(), true);
    stepOut(*this, holderOf(moveButton2), localX(holderOf(moveButton1)), kOptionX[1], kRowStepTime, true,
            &ChoicePanel::moveOption2Out);
}
void ChoicePanel::moveOption2Out() {
    Kit::show(moveButton2.get(), true);
    stepOut(*this, holderOf(moveButton3), localX(holderOf(moveButton2)), kOptionX[2], kRowStepTime, true,
            &ChoicePanel::moveOption3Out);
}
void ChoicePanel::moveOption3Out() {
    Kit::show(moveButton3.get(), true);
}

void ChoicePanel::slideOutTacticOptions() {
    if (tacticOptionsOut) return;
    Kit::show(tacSlideOutTabs.get(), false);
    tacticOptionsOut = true;
    stepOut(*this, holderOf(tacButton1), localX(holderOf(tacSlideOutButton)), kOptionX[0], kRowStepTime, true,
            &ChoicePanel::tacOption1Out);
}
void ChoicePanel::tacOption1Out() {
    Kit::show(tacButton1.get(), true);
    stepOut(*this, holderOf(tacButton2), localX(holderOf(tacButton1)), kOptionX[1], kRowStepTime, true,
            &ChoicePanel::tacOption2Out);
}
void ChoicePanel::tacOption2Out() {
    Kit::show(tacButton2.get(), true);
}

// Works like the other rows, but with its own step time and without the ease-out.
void ChoicePanel::slideOutInvOptions() {
    if (invOptionsOut) return;
    Kit::show(invSlideOutTabs.get(), false);
    invOptionsOut = true;
    stepOut(*this, holderOf(invButton1), localX(holderOf(invSlideOutButton)), kOptionX[0], kItemStepTime,
            false, &ChoicePanel::invOption1Out);
}
void ChoicePanel::invOption1Out() {
    Kit::show(invButton1.get(), true);
    stepOut(*this, holderOf(invButton2), localX(holderOf(invButton1)), kOptionX[1], kItemStepTime, false,
            &ChoicePanel::invOption2Out);
}
void ChoicePanel::invOption2Out() {
    Kit::show(invButton2.get(), true);
}

// --- Folding a row: from the outermost shown holder back onto the previous one; a hidden holder is
// skipped at once.

namespace {
// A missing holder goes straight on to the next step, because the fold has to reach its last step
// for the tabs to return and a full close to finish.
void stepIn(ChoicePanel& panel, engine::Object* holder, float toX, float time, bool easeOutQuad,
            void (ChoicePanel::*next)()) {
    if (!holder) {
        (panel.*next)();
        return;
    }
    engine::Ref<ChoicePanel> self(&panel);
    Kit::moveLocal(*holder, withX(*holder, toX), time, easeOutQuad, [self, next] {
        if (self) ((*self).*next)();
    });
}
}  // namespace

// Folds from the outside in. The buttons vanish at the start and the empty holders slide back,
// which still sets the time until the row counts as closed.
void ChoicePanel::slideInMoveOptions() {
    if (!moveOptionsOut) return;
    moveOptionsOut = false;
    // A fold can interrupt an opening. If only the first two holders are out, the third is hidden,
    // so moveOption3In runs directly and starts with the second, from wherever it has got to.
    if (!Kit::shown(holderOf(moveButton3)))
        moveOption3In();
    else
        stepIn(*this, holderOf(moveButton3), kOptionX[1], kRowStepTime, true, &ChoicePanel::moveOption3In);
    Kit::show(moveButton1.get(), false);
    Kit::show(moveButton2.get(), false);
    Kit::show(moveButton3.get(), false);
}
void ChoicePanel::moveOption3In() {
    if (!Kit::shown(holderOf(moveButton2))) {
        moveOption2In();
        return;
    }
    Kit::show(moveButton3.get(), false);
    Kit::show(holderOf(moveButton3), false);
    stepIn(*this, holderOf(moveButton2), kOptionX[0], kRowStepTime, true, &ChoicePanel::moveOption2In);
}
// The last slide takes the first holder back to the slider's -90, and only then is the row
// finished.
void ChoicePanel::moveOption2In() {
    Kit::show(moveButton2.get(), false);
    Kit::show(holderOf(moveButton2), false);
    // The slider holder's own x: the first holder comes to rest behind the slider.
    stepIn(*this, holderOf(moveButton1), localX(holderOf(moveSlideOutButton)), kRowStepTime, true,
           &ChoicePanel::moveOption1In);
}
void ChoicePanel::moveOption1In() {
    Kit::show(moveButton1.get(), false);
    // Must come before the call to slideInChoices below: that tests this holder, and while it was
    // shown the row would count as still folding and the panel would stay out.
    Kit::show(holderOf(moveButton1), false);
    Kit::show(moveSlideOutTabs.get(), true);
    if (OrderMenu* m = menu.get()) m->updateMoveSlideIcon();
    if (slidingAllIn) slideInChoices();
}

void ChoicePanel::slideInTacOptions() {
    if (!tacticOptionsOut) return;
    Kit::show(tacButton1.get(), false);
    Kit::show(tacButton2.get(), false);
    // Cleared before any step runs. With holders missing, the steps run to the end inside this
    // call and can reach slideInChoices, which must not find the row still marked as out.
    tacticOptionsOut = false;
    if (!Kit::shown(holderOf(tacButton2)))
        tacOption2In();
    else
        stepIn(*this, holderOf(tacButton2), kOptionX[0], kRowStepTime, true, &ChoicePanel::tacOption2In);
}
void ChoicePanel::tacOption2In() {
    Kit::show(holderOf(tacButton2), false);
    // The first holder stays shown during this slide, which tells slideInChoices that the row is
    // not done.
    stepIn(*this, holderOf(tacButton1), localX(holderOf(tacSlideOutButton)), kRowStepTime, true,
           &ChoicePanel::tacOption1In);
}
void ChoicePanel::tacOption1In() {
    Kit::show(holderOf(tacButton1), false);
    Kit::show(tacSlideOutTabs.get(), true);
    if (OrderMenu* m = menu.get()) m->updateTacSlideIcon();
    if (slidingAllIn) slideInChoices();
}

void ChoicePanel::slideInInvOptions() {
    if (!invOptionsOut) return;
    Kit::show(invButton1.get(), false);
    Kit::show(invButton2.get(), false);
    invOptionsOut = false;
    if (!Kit::shown(holderOf(invButton2)))
        invOption2In();
    else
        stepIn(*this, holderOf(invButton2), kOptionX[0], kItemStepTime, false, &ChoicePanel::invOption2In);
}
void ChoicePanel::invOption2In() {
    Kit::show(holderOf(invButton2), false);
    // As in the other rows, the target is read from the slider's holder rather than written as a
    // number, so it follows the slider if that is moved.
    stepIn(*this, holderOf(invButton1), localX(holderOf(invSlideOutButton)), kItemStepTime, false,
           &ChoicePanel::invOption1In);
}
void ChoicePanel::invOption1In() {
    Kit::show(holderOf(invButton1), false);
    Kit::show(invSlideOutTabs.get(), true);
    if (OrderMenu* m = menu.get()) m->updateInvSlideIcon();
    if (slidingAllIn) slideInChoices();
}

// --- Closing a row at once.

namespace {
// Hides an option and its holder, ending the holder's slide: a hidden holder's tween only waits, and would
// run its step (fold or unfold) once the row opens again, folding the row it finds open.
void closeAtOnce(const engine::Ref<engine::Object>& button) {
    Kit::show(button.get(), false);
    engine::Object* holder = ChoicePanel::holderOf(button);
    if (!holder) return;
    // The holder stays where it was stopped; the next opening places it at its starting x again
    // through stepOut.
    engine::Tween::Stop(*holder);
    Kit::show(holder, false);
}
}  // namespace

// Skips the fold steps: the tabs return and the flag falls at once, and all three options are
// closed however far the row had come.
void ChoicePanel::quickHideMoveOptions() {
    Kit::show(moveSlideOutTabs.get(), true);
    moveOptionsOut = false;
    for (const auto* b : {&moveButton1, &moveButton2, &moveButton3}) closeAtOnce(*b);
}
void ChoicePanel::quickHideTacOptions() {
    Kit::show(tacSlideOutTabs.get(), true);
    tacticOptionsOut = false;
    for (const auto* b : {&tacButton1, &tacButton2}) closeAtOnce(*b);
}
void ChoicePanel::quickHideInvOptions() {
    Kit::show(invSlideOutTabs.get(), true);
    invOptionsOut = false;
    for (const auto* b : {&invButton1, &invButton2}) closeAtOnce(*b);
}

// Uses the same double test as slideInChoices, so rows caught while opening or folding are closed
// too, and rows at rest are left alone.
void ChoicePanel::quickHideOpenRows() {
    if (Kit::shown(holderOf(moveButton1)) || moveOptionsOut) quickHideMoveOptions();
    if (Kit::shown(holderOf(tacButton1)) || tacticOptionsOut) quickHideTacOptions();
    if (Kit::shown(holderOf(invButton1)) || invOptionsOut) quickHideInvOptions();
}
