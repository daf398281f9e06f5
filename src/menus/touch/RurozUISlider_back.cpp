/*
 * Goes back through the tabs the player left, held in `tabStack` as indices into `tabs` with the
 * newest last. TabBack merges repeats, drops entries that make no sensible target, and enters the
 * first one left. ScrollTo and ScrollToTab do the actual switching, so the code here mostly keeps
 * the stack right around those calls.
 */
#include "menus/touch/RurozUISlider.h"

bool RurozUISlider::isTabCreation(const std::string& tabName) {
    return tabName == "SquadConfirmationTab" || tabName == "SquadCreationTab1" ||
           tabName == "SquadCreationTab2" || tabName == "SquadCreationTab3" || tabName == "SquadCreationTab4";
}

bool RurozUISlider::shouldSkipPreviousTab(const std::string& currTab, const std::string& prevTab) {
    if (prevTab == currTab || prevTab == "SquadConfirmationTab") return true;
    // From the first creation tab, going back leaves the recruitment altogether; from
    // SquadCreationTab3, SquadCreationTab2 is still a valid target.
    if (currTab == "SquadCreationTab1") return isTabCreation(prevTab);
    return isTabCreation(prevTab) && !isTabCreation(currTab);
}

void RurozUISlider::CleanupTabStack() {
    if (tabStack.size() <= 1) return;
    // Only neighbours merge: {0, 3, 3, 0} becomes {0, 3, 0}.
    std::vector<int> kept{tabStack.front()};
    for (size_t i = 1; i < tabStack.size(); ++i)
        if (tabStack[i] != kept.back()) kept.push_back(tabStack[i]);
    tabStack = std::move(kept);
}

namespace {
std::string TabName(const RurozUISlider& root, int index) {
    return index >= 0 && size_t(index) < root.tabs.size() ? root.tabs[size_t(index)]->name() : "";
}
}  // namespace

void RurozUISlider::TabBack() {
    if (!tabStack.empty()) {
        CleanupTabStack();
        PlayWhoosh();
        std::string current = GetCurrTab();
        while (!tabStack.empty() && shouldSkipPreviousTab(current, TabName(*this, tabStack.back())))
            tabStack.pop_back();
        if (!tabStack.empty()) {
            // ScrollToTab pushes the tab being left; taking it off again leaves the tab entered on top.
            ScrollToTab(tabStack.back());
            tabStack.pop_back();
            return;
        }
    }
    // Reached when the stack was empty or every entry was skipped; with no squad created the
    // player stays where they are.
    if (hasTeam()) ScrollTo("MainPanel");
}

void RurozUISlider::TabBackTwice() {
    PlayWhoosh();
    if (tabStack.size() < 2) {
        ScrollTo("MainPanel");
        return;
    }
    tabStack.pop_back();
    ScrollToTab(tabStack.back());
    tabStack.pop_back();
}

void RurozUISlider::TabHome() {
    tabStack.clear();
    ScrollTo("MainPanel");
    PlayWhoosh();
}

bool RurozUISlider::CanTabBack() const {
    return hasTeam() && (tabStack.size() > 1 || GetCurrPanel() != "MainPanel");
}
