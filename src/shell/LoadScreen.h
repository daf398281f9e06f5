#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
class Material;
class MeshRenderer;
}  // namespace engine

// The loading scene through which every change of scene passes. A caller names the scene to load next
// in `levelToLoad` and loads "LoadingLand"; this component then shows the background of the mission's
// location and a tip, drops the static state the previous scene left behind, releases memory and loads
// the named scene. The first pass in a process always leads to the menu.
class LoadScreen : public engine::Component {
public:
    static constexpr const char* kTutorialScene = "TutorialLand2";

    // Process-wide hand-over values.
    static inline bool firstLoaded = false;
    static inline std::string levelComingFrom;             // the level just played, for a retry
    static inline std::string levelToLoad = "StartScene";  // the scene to load next
    static inline std::string missionLocation;             // caption under the background
    static inline std::string menuLevel = "RurozUI";
    // The scene the first pass in a process opens in place of the named one: the menu, or a front-end's
    // own way into it.
    static inline std::string firstMenuLevel = "RurozUI";

    enum class Background { Generic, Turkey, Kabul, China, Germany, Mexico, Russia, Nightvane };
    // The background for an active mission category ("ZMissions" + location, + "Bomb" / "Extraction");
    // Generic for any category it does not know.
    static Background BackgroundFor(const std::string& category);

    // Scene objects and materials.
    engine::Ref<engine::Object> loadBgNone, loadBgNone2;
    engine::Ref<engine::Object> qzDLClogo;  // the crossover pack's logo; may be absent
    engine::Ref<engine::MeshRenderer> bg1;
    std::shared_ptr<engine::Material> mexico1, mexico2, mexico, germany, china, kabul, turkey, none, russia,
        nightvane;
    engine::Ref<engine::Label> missionText;
    engine::Ref<engine::Object> scalePanel;
    // Real time the scene stays on screen before the named scene loads. Loads take no time here, so
    // without it the loading screen would only flash for one frame.
    float minimumShowSeconds = 0;

    void showNoLoadScreens();
    void showGenericScreen();
    void showTurkeyScreen();
    void showKabulScreen();
    void showChinaScreen();
    void showGermanyScreen();
    void showMexicoScreen();
    void showRussiaScreen();
    void showNightvaneScreen();

    // Instantiates the "AudioManager" template and sets the "SFX" and "Music" pitch to 1. False, with the
    // reason in `error`, when it could not be made.
    static bool CreateAudioManager(std::string* error = nullptr);
    // Scales a UI panel authored for a 4:3 screen to the screen camera's aspect.
    static void ScaleToScreen(engine::Object* panel);

    static void ResetStatics();

protected:
    void Start() override;

private:
    engine::Coroutine Enter();
    void ChooseBackground();
    void ShowLocation(const std::shared_ptr<engine::Material>& material);
    void LoadNamedScene();

    std::string activeMissionName_;
};
