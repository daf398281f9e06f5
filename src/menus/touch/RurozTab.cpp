/*
 * Moves one tab through its `offset`. Each frame Step either eases it towards `scrollTo` or adds
 * the drag, then applies the glide, clamps x to the panels' range, writes the position and lets
 * Snap choose a panel to rest on. The scroll methods show the tab and set a target, and Step does
 * the moving; SetTo places x at once. FinishAutoScroll ends an easing and hides a tab that has
 * left the screen.
 */
#include "menus/touch/RurozTab.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ResetRegistry.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "shell/LocStrings.h"

std::string RurozTab::lastPanel;

namespace {
const engine::ResetRegistration kReset{"RurozTab.lastPanel", engine::ResetScope::Process,
                                       [] { RurozTab::lastPanel.clear(); }};
}  // namespace

RurozTab::RurozTab(RurozUISlider* root, engine::Object* tabObject) : tab(tabObject), slider(root) {
    if (tabObject) tabObject->transform().setLocalPosition({0, center, 0});
    Refresh();
}

const std::string& RurozTab::name() const {
    static const std::string none;
    return tab ? tab->name() : none;
}

// Both extremes start at 0, so the range includes x 0 even if no panel lies there. Panels at 0,
// 1024 and 2048 give `farLeft` 0 and `width` 2048, which lets `offset.x` run from 0 down to -2048.
// `sliderPos` keeps child order, and NearestPanel uses its indices on the children.
void RurozTab::Refresh() {
    sliderPos.clear();
    float lo = 0, hi = 0;
    if (tab) {
        for (size_t i = 0; i < tab->childCount(); ++i) {
            float x = tab->GetChild(i)->transform().localPosition().x;
            sliderPos.push_back(x);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    }
    farLeft = lo;
    width = hi - farLeft;
}

engine::Object* RurozTab::Panel(const std::string& aPanelName) const {
    if (!tab) return nullptr;
    for (size_t i = 0; i < tab->childCount(); ++i)
        if (tab->GetChild(i)->name() == aPanelName) return tab->GetChild(i);
    return nullptr;
}

std::string RurozTab::NearestPanel() const {
    if (!tab || tab->childCount() == 0) return "";
    float p = ViewPosition();
    size_t best = 0;
    for (size_t i = 1; i < sliderPos.size(); ++i)
        if (std::fabs(p - sliderPos[i]) < std::fabs(p - sliderPos[best])) best = i;
    return tab->GetChild(best)->name();
}

void RurozTab::Show() {
    active = true;
    if (tab) tab->SetActive(true);
}

void RurozTab::Hide() {
    active = false;
    if (tab) tab->SetActive(false);
}

void RurozTab::ScrollTo(const std::string& aPanelName) {
    engine::Object* panel = Panel(aPanelName);
    if (!panel) return;
    Show();
    autoScroll = true;
    scrollTo.x = farLeft - panel->transform().localPosition().x;
}

// `aX` is a tab offset and not a panel's x: 0 is one end of the range and `-width` the other.
void RurozTab::ScrollTo(float aX) {
    Show();
    scrollTo.x = aX;
    autoScroll = true;
}

void RurozTab::SetTo(const std::string& aPanelName) {
    if (engine::Object* panel = Panel(aPanelName)) SetTo(farLeft - panel->transform().localPosition().x);
}

void RurozTab::SetTo(float aX) {
    Show();
    // Leaves y and `autoScroll` alone, so a vertical slide already under way goes on at the new x.
    offset.x = scrollTo.x = aX;
    ApplyPosition();
}

void RurozTab::ScrollIn(bool aFromTop) {
    Show();
    autoScroll = true;
    scrollTo = {offset.x, center};
    offset.y = aFromTop ? outside : -outside;
}

void RurozTab::ScrollOut(bool aToTop) {
    Show();
    autoScroll = true;
    offset.y = center;
    scrollTo = {offset.x, aToTop ? outside : -outside};
}

void RurozTab::ScrollVertical(bool aFromOutside, bool aTop) {
    Show();
    autoScroll = true;
    float y = aTop ? outside : -outside;
    offset.y = aFromOutside ? y : center;
    scrollTo = {offset.x, aFromOutside ? center : y};
}

void RurozTab::ApplyPosition() {
    if (!tab) return;
    engine::Vector3 p = tab->transform().localPosition();
    tab->transform().setLocalPosition({offset.x, offset.y, p.z});
}

void RurozTab::Step(engine::Vector2 aDelta, engine::Vector2 aVelocity, float dt) {
    // A zero velocity means no new release and keeps the current glide.
    if (aVelocity.x != 0 || aVelocity.y != 0) velocity = aVelocity;
    if (autoScroll) {
        velocity = {0, 0};
        engine::Vector2 rate = slider ? slider->scrollSnapSpeed : engine::Vector2{2, 2};
        // Each frame covers a share of the remaining distance: a rate of 2 and 0.1 s cover a
        // fifth. The clamp stops a long frame from overshooting.
        float tx = std::clamp(rate.x * dt, 0.f, 1.f), ty = std::clamp(rate.y * dt, 0.f, 1.f);
        offset.x += (scrollTo.x - offset.x) * tx;
        offset.y += (scrollTo.y - offset.y) * ty;
        if (std::fabs(offset.x - scrollTo.x) + std::fabs(offset.y - scrollTo.y) < 2) FinishAutoScroll();
    } else {
        offset.x += aDelta.x;
    }
    float friction = slider ? slider->friction : 1;
    velocity = velocity - velocity * (friction * dt);
    offset = offset + velocity * dt;
    if (offset.x > 0) offset.x = 0;
    if (offset.x < -width) offset.x = -width;
    ApplyPosition();
    Snap();
}

void RurozTab::FinishAutoScroll() {
    // A shown tab rests at y -5, so beyond 20 means it has slid out.
    if (std::fabs(offset.y) > 20) Hide();
    offset = scrollTo;
    autoScroll = false;
    if (RurozSquadCreationData::replacementMode && RurozSquadCreationData::waitingToShowMessage) {
        // Cleared before the box opens, so that only the first tab to finish shows the message.
        RurozSquadCreationData::waitingToShowMessage = false;
        std::string ok = LocStrings::strings["ok"];
        RurozMessageBox::ShowPanel(
            "SOLDIER KIA",
            RurozSquadCreationData::deadGuyFirstName + " " + RurozSquadCreationData::deadGuyLastName +
                "\n has been killed in action.\nRecruit a new soldier\nto replace him.",
            RurozMsg::OKOnly, "", ok, "", ok);
    }
}

void RurozTab::Snap() {
    if (!active || autoScroll || !tab || (slider && slider->FingerDown())) return;
    float threshold = (!slider || slider->enableSnap) ? (slider ? slider->snapSpeed : 10) : 0;
    // The comparison is signed: a negative velocity passes at once, a positive one waits until
    // friction has brought it below the threshold.
    if (!(velocity.x < threshold)) return;
    // The window leans the way the tab moves. With a positive velocity, a view at 1500 and panels
    // at 0, 1024 and 2048, the distances are 1500, 476 and -548; the first two fit and the later
    // one, 1024, wins. At rest exactly on a panel, neighbours 1024 away fall just outside the
    // strict bounds, so the tab stays.
    float lo = -1024, hi = 1024;
    if (velocity.x > 0) lo = -128, hi = 1920;
    if (velocity.x < 0) lo = -1920, hi = 128;
    float p = ViewPosition();
    // Every panel inside the window is aimed at in turn, so the last in child order wins.
    for (size_t i = 0; i < sliderPos.size() && i < tab->childCount(); ++i) {
        float d = p - sliderPos[i];
        if (d != 0 && d > lo && d < hi) ScrollTo(tab->GetChild(i)->name());
    }
}
