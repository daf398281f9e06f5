#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}  // namespace engine
class PCBackgroundyLabel;
class PCMenu;

// The desktop side menu: a tree of labelled entries that opens like an accordion, its live squads branch,
// the selection colours, the slide in and out, the keyboard and the quit key; and the title sequence's
// start-up choice and page fades (PCMenuListManager_title.cpp).
class PCMenuListManager : public engine::Component {
public:
    struct MenuNode {
        bool isSquads = false;
        int starsRequired = 0;
        std::string displayedText;
        std::string associatedMenu;  // page object name; "quit" asks to quit; empty shows no page
        std::string missionDataString;
        std::vector<std::shared_ptr<MenuNode>> children;
        float childXOffset = 0.5f;
        float distanceToFirstChild = 1;
        float distanceBetweenChildren = 0;
        float childLocalScale = 0.8f;
        float displaceDistBase = 0.1f;
        float displaceForEachChild = 0.05f;
        float backgroundBarOverride = 7;
        engine::Ref<PCBackgroundyLabel> myLabel;
        engine::Ref<engine::Object> childHolder;
        MenuNode* parent = nullptr;  // the tree owns its nodes; a parent outlives its children
        bool isOpen = false;
        int elementID = -1;
        bool blockSideMenu = false;
        bool isHeader = false;
        bool isSubtitle = false;
    };
    using NodePtr = std::shared_ptr<MenuNode>;

    // The squads branch holds one entry per created squad record (1..8) and "New Squad" while a record is
    // free: a squad of catalogue type n lives in record n.
    static constexpr int maxNumSquads = 8;
    static constexpr const char* kNewSquad = "New Squad";

    engine::Ref<engine::Object> gunBroObject;
    MenuNode* selectedLabelNode = nullptr;
    MenuNode* squadsNode = nullptr;
    std::vector<NodePtr> menuElements;  // element 0 is the root
    engine::Ref<PCBackgroundyLabel> HeaderLabel;
    engine::Ref<PCMenu> loadoutScreen;
    engine::Ref<PCMenu> statsScreen;
    engine::Ref<engine::Object> sideMenu;  // the object that slides
    std::string helvetica32 = "DejaVuSans";
    float labelFontSize = 26;

    bool keyboardControlsAvailable = true;
    bool sideMenuBlocked = false;
    bool sideMenuHidden = false;
    float sideMenuLerpy = 1;
    float timeToTriggerMenuMove = 0.2f;
    float timeUpPressed = 0;
    float timeDownPressed = 0;
    bool movedWithKeys = false;

    static bool firstLaunch;
    static bool superFirstLaunch;
    static std::string lastLocation;
    static std::string lastGameMode;
    static bool quitPopupUp;
    static PCMenuListManager* instance();

    MenuNode* root() const { return menuElements.empty() ? nullptr : menuElements[0].get(); }
    // Root child `i`; none when there is none.
    MenuNode* rootChild(size_t i) const;

    void showMenu(MenuNode* m);
    void selectLabel(MenuNode* labelNode);
    void showChildren(MenuNode* m);
    void hideChildren(MenuNode* m);
    void showToFinalDepth(MenuNode* m);
    // Shows the squad just created in its own entry (the branch is rebuilt in number order).
    void addSquad(int squad);
    void refreshSquadList();
    void updateActiveSquadText();
    static int getNodeDepth(const MenuNode* m, int& depth);
    void setAllOptionsActive(bool active, MenuNode* root);
    void Quit();
    void CancelQuit();
    // The squad entry of that squad number, else the first squad entry; none without squad entries.
    MenuNode* SquadEntry(int squad) const;

    // The title sequence and the fades (PCMenuListManager_title.cpp).
    void SuperFirstLaunch();
    void FirstLaunch();
    void PressedToStart();
    void FakeFirstLaunch(bool superFake, bool fromButton);
    void activateNewSquad();
    // Stops a running fade and starts one for `m` (none for the title's own fade).
    void StartFade(MenuNode* m, bool gunBro);
    static float FadeDeltaTime();

    // The numbers of the created squad records, in number order.
    static std::vector<int> CreatedSquads();

    static constexpr float kHiddenX = -150;
    static constexpr float kShownX = 348;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void fillInChildren(MenuNode* m);
    void MakeLabel(MenuNode* child, MenuNode* m, size_t k, bool squadEntry);
    void pushDown(MenuNode* m, float d);
    void pullUp(MenuNode* m, float d);
    void MoveInTree(MenuNode* n, float dy);
    void SlideSideMenu();
    void HandleKeys();
    void MoveSelection(int step);
    void BuildSquadNodes(MenuNode* m);
    engine::Coroutine FadeToMenu(MenuNode* m, bool gunBro);

    engine::CoroutineId fade_ = 0;
    engine::Ref<PCMenuListManager> self_;
};
