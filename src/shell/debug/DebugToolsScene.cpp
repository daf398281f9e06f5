/*
 * Puts the debug tools together in one scene and gives them a panel of buttons. The builder
 * creates each tool with the label or sprite it writes to, then hands the unlock display to the
 * panel. From there the panel works the tools: it logs through the shared console reference,
 * switches the time scale and steps through the list of guns.
 */
#include <string>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataItem.h"
#include "engine/core/Object.h"
#include "engine/render/Primitives.h"
#include "engine/time/Time.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/ScreenText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAtlas.h"
#include "shell/SaveGame.h"
#include "shell/ShellSceneKit.h"
#include "shell/debug/BattleConsole.h"
#include "shell/debug/CurrencyHelp.h"
#include "shell/debug/DevScenes.h"
#include "shell/debug/FpsDisplay.h"
#include "shell/debug/TamselGunTestingTool.h"
#include "shell/debug/UnlockedGunDisplay.h"

using engine::Color;
using engine::Object;
using namespace ShellSceneKit;

namespace {

// The scene's own panel: log a line to the console, stop and restart time, show the next unlock.
class DebugToolsPanel : public engine::Component {
public:
    engine::Ref<UnlockedGunDisplay> unlock;
    // Counts up without wrapping; ShowNext reduces it by the length of the list.
    size_t nextItem = 0;
    int logged = 0;

protected:
    void OnGUI() override {
        using engine::ImmediateGui;
        // The button stands before the console test, so it is drawn even when there is no console;
        // only the click is then ignored.
        if (ImmediateGui::Button(20, 600, 200, 40, "Log a line") && BattleConsole::c)
            BattleConsole::c->Log("line " + std::to_string(++logged));
        // Read once, so the caption and the action of a click in the same call agree.
        const bool slow = engine::Time::timeScale() < 1;
        if (ImmediateGui::Button(240, 600, 200, 40, slow ? "Time scale 1" : "Time scale 0.0001"))
            engine::Time::setTimeScale(slow ? 1.0f : 0.0001f);
        if (ImmediateGui::Button(460, 600, 200, 40, "Next unlock")) ShowNext();
    }
    void Start() override { ShowNext(); }

private:
    // Shows the guns in turn and starts over after the last: with 3 guns, counts 0, 1, 2, 3 pick
    // entries 0, 1, 2, 0. The empty test also keeps the remainder from dividing by zero, and a
    // call that returns early does not use up a gun.
    void ShowNext() {
        UnlockedGunDisplay* display = unlock.get();
        std::vector<RurozListDataItem*>* guns = RurozData::Instance()->GetCategory("Guns");
        if (!display || !guns || guns->empty()) return;
        display->Setup(*(*guns)[nextItem++ % guns->size()]);
    }
};

}  // namespace

namespace DevScenes {

void BuildDebugTools() {
    SaveGame::Init();
    AddScreenCamera(Color(0.1f, 0.11f, 0.13f, 1));
    Object* root = AddUiRoot();

    // The console in the top-left quarter, the currency and the unlock at the right.
    engine::Label* console = AddLabel(root, "Console", "", 22, Color(0.8f, 1, 0.8f, 1), {-330, 120, 0});
    console->width = 560;
    console->height = 400;
    // The console has to sit on the label's own object, because its Awake looks for the label
    // there.
    console->gameObject()->AddComponent<BattleConsole>();

    engine::Label* money = AddLabel(root, "CurrencyLabel", "", 28, Color::white(), {330, 300, 0});
    Object::Create("CurrencyHelp")->AddComponent<CurrencyHelp>()->tempMoneyLabel = money;

    Object* unlockHolder = AddChild(root, "UnlockedGunDisplay", {330, 120, 0});
    auto* unlock = unlockHolder->AddComponent<UnlockedGunDisplay>();
    unlock->gunSprite = AddSprite(unlockHolder, "GunSprite", "White", 185, 90, Color::white());
    unlock->gunSprite->atlas = &engine::UiAtlas::Get("ItemGuns");  // the pictures of the guns
    unlock->unlockedText =
        AddLabel(unlockHolder, "UnlockedText", "", 30, Color(1, 0.8f, 0.3f, 1), {0, -80, 0});

    Object* fps = Object::Create("FpsDisplay");
    auto* fpsText = fps->AddComponent<engine::ScreenText>();
    fpsText->x = 20;
    fpsText->y = 560;
    fps->AddComponent<FpsDisplay>();

    // The brightness tool sits on a stand-in gun part; without a scene editor it stays as it is.
    Object* gun = engine::Primitives::Create(engine::PrimitiveType::Cube, "GunPart");
    gun->transform().setPosition({-4, 3, 10});
    gun->AddComponent<TamselGunTestingTool>();

    // The panel's Start already calls ShowNext, which does nothing while `unlock` is unset, so the
    // reference has to be assigned before Start runs.
    Object::Create("DebugToolsPanel")->AddComponent<DebugToolsPanel>()->unlock = unlock;
}

}  // namespace DevScenes
