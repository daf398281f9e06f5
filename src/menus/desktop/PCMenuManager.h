#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine
class PCMenu;

// The desktop menu scene's page manager: the page list, showing a page by page or by object name, the
// forced way to the replacement page while a soldier of the selected squad is dead, the two cover panels
// the fades use and the decorative lines.
class PCMenuManager : public engine::Component {
public:
    // Fixed places in the page list.
    static constexpr int kTitlePage = 10;
    static constexpr int kSplashPage = 13;
    static constexpr int kSquadPage = 2;
    static constexpr const char* kReplacementPage = "SquadReplacementMenu";
    static constexpr const char* kLoadoutPage = "LoadoutMenu";

    std::vector<engine::Ref<PCMenu>> pcMenus;
    engine::Ref<engine::Object> vykLogo;
    engine::Ref<engine::Sprite> thisMenuIsBlackLeft;   // over the side menu
    engine::Ref<engine::Sprite> thisMenuIsBlackRight;  // over the page area
    std::vector<engine::Ref<engine::Sprite>> funLines;

    // The live manager and the page shown now; checked handles, cleared with the scene.
    static PCMenuManager* instance();
    static PCMenu* activeMenu();

    static void activateMenu(PCMenu* m, int num, const std::string& missionDataString);
    static void activateMenu(const std::string& s, int num, const std::string& missionDataString);
    // Tells the page shown that it goes and hides it; it stays the active page.
    static void deactivateCurrentMenu();
    static bool needToReplaceGuy();
    // The page of that object name in the list; none when there is none.
    PCMenu* PageNamed(const std::string& name) const;
    PCMenu* PageAt(int index) const;

    void toggleFunLines(bool enable);
    void MakeFunLinesFadedUp();
    static void clearStaticVariables();

protected:
    void Awake() override;
    void Start() override;

private:
    static engine::Ref<PCMenuManager>& instanceRef();
    static engine::Ref<PCMenu>& activeRef();
};
