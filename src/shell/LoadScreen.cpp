/*
 * Runs the scene between two others as one coroutine, Enter, started from Start. Enter settles
 * which scene comes next, picks a background from the active mission, clears scene state and
 * memory, optionally waits, and then loads the scene. The static fields carry the request in from
 * the previous scene, so they are reset only with the whole process. The order inside Enter
 * matters, because the later steps read levelToLoad after the first pass may have replaced it.
 */
#include "shell/LoadScreen.h"

#include <unordered_map>

#include "campaign/MenuLinks.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "platform_sdk/Hublane.h"
#include "shell/PlayerValues.h"
#include "shell/SafeAreaAdjuster.h"

namespace {

// Does nothing for a reference that yields no object, so optional scene objects need no check by
// the callers.
void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->SetActive(active);
}

}  // namespace

// Strips the prefix and then one mode suffix: "ZMissionsKabulExtraction" becomes
// "KabulExtraction", then "Kabul", which the table maps to Background::Kabul.
LoadScreen::Background LoadScreen::BackgroundFor(const std::string& category) {
    static const std::unordered_map<std::string, Background> locations = {
        {"Turkey", Background::Turkey},      {"Kabul", Background::Kabul},   {"China", Background::China},
        {"Germany", Background::Germany},    {"Mexico", Background::Mexico}, {"Russia", Background::Russia},
        {"Nightvane", Background::Nightvane}};
    const std::string prefix = "ZMissions";
    if (category.rfind(prefix, 0) != 0) return Background::Generic;
    std::string location = category.substr(prefix.size());
    for (const char* mode : {"Bomb", "Extraction"}) {
        std::string suffix = mode;
        // The location must be longer than the suffix, so "ZMissionsBomb" keeps "Bomb", matches no
        // location and ends as Generic.
        if (location.size() > suffix.size() &&
            location.compare(location.size() - suffix.size(), suffix.size(), suffix) == 0) {
            location.resize(location.size() - suffix.size());
            break;
        }
    }
    auto found = locations.find(location);
    return found == locations.end() ? Background::Generic : found->second;
}

bool LoadScreen::CreateAudioManager(std::string* error) {
    engine::Object* made = engine::Object::Instantiate(engine::AudioController::kTemplatePath,
                                                       engine::Vector3{}, engine::Quaternion{});
    // An instantiated template is not enough: the controller must also have become the current
    // instance, since callers go on to use it through AudioController's static functions.
    if (!made || !engine::AudioController::DoesInstanceExist()) {
        if (error)
            *error = std::string("no audio controller from the template ") +
                     engine::AudioController::kTemplatePath;
        return false;
    }
    for (const char* category : {"SFX", "Music"})
        if (engine::AudioCategory* c = engine::AudioController::GetCategory(category)) c->setPitch(1);
    return true;
}

void LoadScreen::ScaleToScreen(engine::Object* panel) {
    if (!panel) return;
    // The screen camera whose safe area the scene fits; the main camera in a scene without one.
    const SafeAreaAdjuster* fitter = SafeAreaAdjuster::Instance.get();
    engine::Camera* camera = fitter && fitter->mCamera ? fitter->mCamera.get() : engine::Camera::main();
    float aspect =
        camera ? camera->aspect() : float(engine::Screen::width()) / float(engine::Screen::height());
    // A 4:3 aspect gives exactly 1, and 16:9 gives about 1.33. The scale is the same on all three
    // axes, so the panel grows in height as well as in width.
    float scale = aspect * 768.0f / 1024.0f;
    panel->transform().setLocalScale({scale, scale, scale});
}

// Clearing firstLoaded makes the next pass count as the first again. The values repeat the
// initialisers in the class, so a changed default must be changed in both places.
void LoadScreen::ResetStatics() {
    firstLoaded = false;
    levelComingFrom.clear();
    levelToLoad = "StartScene";
    missionLocation.clear();
    menuLevel = "RurozUI";
    firstMenuLevel = "RurozUI";
}

void LoadScreen::Start() {
    StartCoroutine(Enter());
}

engine::Coroutine LoadScreen::Enter() {
    // Creation can fail, so the instance is tested again before its category is used.
    if (!engine::AudioController::DoesInstanceExist()) CreateAudioManager();
    if (engine::AudioController::DoesInstanceExist())
        if (engine::AudioCategory* sfx = engine::AudioController::GetCategory("SFX")) sfx->setPitch(1);

    ScaleToScreen(scalePanel.get());

    // Replaces whatever scene the caller named. It has to happen before the tutorial test and
    // ChooseBackground, which both read levelToLoad.
    if (!firstLoaded) {
        firstLoaded = true;
        levelToLoad = firstMenuLevel;
    }

    // The tutorial keeps the tutorial flag and instead drops the legacy menu's debug soldiers.
    if (levelToLoad == kTutorialScene) {
        MenuLinks::SetDebugMans(false);
    } else {
        PlayerValues::tutorialMode = false;
    }

    // Hidden before the background is chosen, because showNightvaneScreen turns the logo on again.
    SetActive(qzDLClogo, false);
    ChooseBackground();

    engine::Resources::UnloadUnusedAssets();
    // Assets are unloaded on both sides of the reset, so those that only the cleared state still
    // referred to can go in the second round. This class's own statics are registered for a
    // process reset, which leaves levelToLoad and missionLocation for the steps below.
    engine::ResetRegistry::ResetScene();
    engine::Resources::UnloadUnusedAssets();
    engine::Resources::CollectGarbage();

    if (engine::Label* caption = missionText.get()) caption->text = missionLocation;

    // Waits in real time, so a time scale of 0 left by the previous scene cannot hold up the load.
    // Zero or a negative value goes straight on.
    if (minimumShowSeconds > 0) co_await engine::WaitForSecondsRealtime(minimumShowSeconds);
    LoadNamedScene();
}

void LoadScreen::ChooseBackground() {
    RurozSaveDataMissions* mission = RurozData::Instance()->CreateMissionObject();
    // Menus, the tutorial and a missing mission or category get the generic picture. The null test
    // stands before the test that reads the mission, and past this block the category is known to
    // hold a value, which the switch relies on when it dereferences it.
    if (levelToLoad == kTutorialScene || !mission || levelToLoad == menuLevel ||
        levelToLoad == firstMenuLevel || mission->activeMissionCategory.value_or("").empty()) {
        showGenericScreen();
        return;
    }
    // Stored before the switch because showMexicoScreen chooses its material by this name.
    activeMissionName_ = mission->activeMissionName.value_or("");
    switch (BackgroundFor(*mission->activeMissionCategory)) {
        case Background::Turkey:
            return showTurkeyScreen();
        case Background::Kabul:
            return showKabulScreen();
        case Background::China:
            return showChinaScreen();
        case Background::Germany:
            return showGermanyScreen();
        case Background::Mexico:
            return showMexicoScreen();
        case Background::Russia:
            return showRussiaScreen();
        case Background::Nightvane:
            return showNightvaneScreen();
        case Background::Generic:
            return showGenericScreen();
    }
}

void LoadScreen::LoadNamedScene() {
    // A copy, so that falling back to the menu changes only what is loaded here and leaves
    // levelToLoad as the caller set it.
    std::string scene = levelToLoad;
    if (!engine::SceneManager::Exists(scene)) {
        // Waiting here forever would strand the player on the loading screen.
        engine::Log::Error("LoadScreen: no scene named \"" + scene + "\"; loading the menu " + menuLevel);
        scene = menuLevel;
    }
    engine::SceneManager::LoadScene(scene);
    if (levelToLoad != "RurozUI") Hublane::SetIconSize(Hublane::IconSize::Small);
}

void LoadScreen::showNoLoadScreens() {
    SetActive(loadBgNone, false);
    SetActive(loadBgNone2, false);
}

void LoadScreen::showGenericScreen() {
    showNoLoadScreens();
    SetActive(loadBgNone, true);
}

// Shows the same loadBgNone object as the generic screen; the location differs only in the
// material put on bg1. Without a material the renderer keeps the one it has.
void LoadScreen::ShowLocation(const std::shared_ptr<engine::Material>& material) {
    showNoLoadScreens();
    SetActive(loadBgNone, true);
    if (engine::MeshRenderer* renderer = bg1.get()) {
        if (material)
            renderer->setSharedMaterial(material);
        else
            engine::Log::Warning("LoadScreen: no background material for this location; the scene's stays");
    }
}

void LoadScreen::showTurkeyScreen() {
    ShowLocation(turkey);
}
void LoadScreen::showKabulScreen() {
    ShowLocation(kabul);
}
void LoadScreen::showChinaScreen() {
    ShowLocation(china);
}
void LoadScreen::showGermanyScreen() {
    ShowLocation(germany);
}
void LoadScreen::showRussiaScreen() {
    ShowLocation(russia);
}

// M02 and M03 share one picture, M04 and M05 have their own, and a mission with another name or
// none gets one of the three at random.
void LoadScreen::showMexicoScreen() {
    const std::string& m = activeMissionName_;
    if (m == "M02" || m == "M03") return ShowLocation(mexico);
    if (m == "M04") return ShowLocation(mexico2);
    if (m == "M05") return ShowLocation(mexico1);
    // Pointers to the members, so that choosing one copies no shared_ptr. The index must stay
    // within 0 to 2.
    const std::shared_ptr<engine::Material>* choices[] = {&mexico, &mexico1, &mexico2};
    ShowLocation(*choices[engine::Random::Cosmetic().Range(0, 3)]);
}

void LoadScreen::showNightvaneScreen() {
    ShowLocation(nightvane);
    SetActive(qzDLClogo, true);
}

namespace {
// The scene to load next and where it came from are handed over between scenes: a full reset only.
const engine::ResetRegistration kReset{"LoadScreen", engine::ResetScope::Process,
                                       [] { LoadScreen::ResetStatics(); }};
}  // namespace
