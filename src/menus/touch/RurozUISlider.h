#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiAtlas.h"
#include "menus/touch/RurozTab.h"

class RurozSquadConfirmationManager;
class RurozSquadCreationManager;

// The root of the touch menus: it owns every screen. A tab is a scene object whose direct children are
// its panels; within the current tab the player drags (or presses the arrow keys) from panel to panel,
// and code jumps to a panel by its object name, switching tab when needed. Every tab left is pushed on
// a back stack. Menu buttons ask NotScrolling() first, so that a drag never presses the button under it.
class RurozUISlider : public engine::Component {
public:
    static RurozUISlider* Instance() { return instance().get(); }

    // Drag distance before a touch slides, in units of a 768-unit-high screen; the standard panel width.
    static constexpr float sliderMoveThreshold = 100;
    static constexpr float StdWidth = 2048;

    // The tab objects in order (their order gives the indices of the back stack), set by the scene.
    std::vector<engine::Ref<engine::Object>> tabObjects;
    std::vector<std::unique_ptr<RurozTab>> tabs;
    int tabCurr = 0;
    std::vector<int> tabStack;

    float snapSpeed = 10;
    float friction = 1;
    bool enableSnap = true;
    engine::Vector2 scrollSnapSpeed{2, 2};
    // Off while a modal view is open: then no tab moves and every menu button refuses.
    bool enableSliding = true;
    // The sound item of a slide.
    std::string swooshNoise = "UI_Swoosh";
    bool audioReset = true;
    engine::Vector2 pressPoint, prevPoint;
    bool hasScrolled = false;
    bool fingerDown = false;
    // The recruitment wizard's four soldier panels, in recruit order, and its confirmation page.
    std::vector<engine::Ref<RurozSquadCreationManager>> squadCreationManagers;
    engine::Ref<RurozSquadConfirmationManager> squadConfirmationManager;

    // The icon atlases of the catalogue entries, set by the menu scene.
    engine::UiAtlas* gunAtlas = nullptr;
    engine::UiAtlas* consumablesAtlas = nullptr;
    engine::UiAtlas* gearAtlas = nullptr;
    engine::UiAtlas* gearAtlas2 = nullptr;
    engine::UiAtlas* patchesAtlas = nullptr;

    // Builds one tab per tab object, all hidden, the current one "MainTab". Start does it when no test
    // did it before.
    void BuildTabs();

    bool NotScrolling() const { return !hasScrolled && enableSliding; }
    bool FingerDown() const { return fingerDown; }
    // Some squad of 1..PlayerValues::numTotalTeams is created.
    bool hasTeam() const;

    // Goes to the named panel, switching tab when needed, with the whoosh; logs a name that matches none.
    void ScrollTo(const std::string& aPanelName);
    // The same without the whoosh, without touching the recruitment and without a log line.
    void StartOn(const std::string& aPanelName);
    void ScrollTo(int aTab, int aPanel);
    // Switches to the tab; false when it is already current.
    bool ScrollToTab(int aTab);
    void ScrollTo(float aX);

    std::string GetCurrTab() const;
    std::string GetCurrPanel() const;
    RurozTab* GetTab(const std::string& aName) const;
    RurozTab* CurrTab() const;
    void RefreshTab(const std::string& aName);
    void RefreshAllTabs();
    void PlayWhoosh();

    // The back stack (RurozUISlider_back.cpp).
    static bool isTabCreation(const std::string& tabName);
    static bool shouldSkipPreviousTab(const std::string& currTab, const std::string& prevTab);
    void CleanupTabStack();
    void TabBack();
    void TabBackTwice();
    void TabHome();
    bool CanTabBack() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static engine::Ref<RurozUISlider>& instance();
    int TabIndex(const std::string& aName) const;
    bool Find(const std::string& aPanelName, int& tabIndex, int& childIndex) const;
    // Shows the panel of a tab that does not slide; leaving the recruitment ends it.
    void GoTo(int tabIndex, int childIndex, bool leaveRecruitment);
    void ChooseFirstScreen();
};
