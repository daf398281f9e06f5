#pragma once
#include <string>

#include "MenuFixture.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/input/Input.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiComponents.h"
#include "menus/desktop/PCBackgroundyLabel.h"
#include "menus/desktop/PCMainMenuScene.h"
#include "menus/desktop/PCMenu.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuManager.h"
#include "menus/desktop/PCPopupWindow.h"
#include "shell/PlayerValues.h"
#include "support/TempDir.h"

// The desktop menu scene "PCMainMenu" as the game builds it, on the real catalogue and a store in memory.
class DesktopMenuTest : public MenuTest {
protected:
    using Node = PCMenuListManager::MenuNode;

    void SetUp() override {
        MenuTest::SetUp();
        // The mission page copies its first card, widgets and all.
        engine::UiComponents::Register();
        PCMainMenuScene::Register();
    }

    // The store on a file, so that a restart (everything reset, the file opened again) keeps it.
    void UseStoreFile() { ASSERT_TRUE(engine::SettingsStore::Open(dir_ / "settings.db")); }
    void Restart() {
        engine::SettingsStore::Save();
        engine::ResetRegistry::ResetAll();
        SetUp();
        UseStoreFile();
    }

    // Opens the menu as a return from a mission does (no title), and lets the fades end.
    static PCMenuListManager* OpenDesktop(bool title = false) {
        if (!title) {
            PCMenuListManager::superFirstLaunch = false;
            PCMenuListManager::firstLaunch = false;
        }
        engine::SceneManager::LoadScene(PCMainMenuScene::kSceneName);
        RunFrames(40);
        return PCMenuListManager::instance();
    }
    static PCMenuListManager* List() { return PCMenuListManager::instance(); }
    static std::string ActivePage() {
        PCMenu* page = PCMenuManager::activeMenu();
        return page && page->gameObject()->activeInHierarchy() ? page->gameObject()->name() : "<none>";
    }
    static std::string Selected() {
        Node* n = List() ? List()->selectedLabelNode : nullptr;
        return n ? n->displayedText : "<none>";
    }
    static bool Press(const std::string& name) {
        const bool found = UiDriver::TapWidget(name);
        RunFrames(30);
        return found;
    }
    static void Key(engine::KeyCode key, int heldFrames = 1) {
        engine::Input::Inject({engine::InputEvent::Type::KeyDown, {}, 0, 0, key});
        RunFrames(heldFrames);
        engine::Input::Inject({engine::InputEvent::Type::KeyUp, {}, 0, 0, key});
        RunFrames(2);
    }
    // Types into the name field that has the keyboard open and ends the entry.
    static void Type(const std::string& text) {
        engine::TouchKeyboard* keyboard = engine::TouchKeyboard::Current();
        ASSERT_NE(keyboard, nullptr);
        keyboard->text = text;
        keyboard->done = true;
        RunFrames(2);
    }
    static RurozSaveDataSquad* Squad(int n) {
        return dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad" + std::to_string(n)));
    }
    // Goes through the creation page for squad type `type`: every soldier gets portrait 3 and class 2.
    static void CreateSquad(int type) {
        ASSERT_TRUE(Press("SquadChoice" + std::to_string(type)));
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                ASSERT_TRUE(Press("EditSoldier" + std::to_string(i + 1)));
            }
            ASSERT_TRUE(Press("Portrait3"));
            ASSERT_TRUE(Press("Class2"));
            ASSERT_TRUE(Press("ConfirmClass"));
            ASSERT_TRUE(Press("SaveSoldier"));
        }
        ASSERT_TRUE(Press("CompleteSquad"));
    }
    // Makes squad `n` of catalogue type `n` as the desktop does, from the side menu's "New Squad".
    static void CreateFromSideMenu(int type) {
        ASSERT_TRUE(Press(PCMenuListManager::kNewSquad));
        if (Shown("PopupBody")) {
            ASSERT_TRUE(Press("PopupOK"));
        }
        ASSERT_EQ(ActivePage(), "SquadCreationMenu");
        CreateSquad(type);
    }
    static engine::Vector3 LabelAt(const std::string& name) {
        engine::Object* o = engine::Object::Find(name);
        return o ? o->transform().position() : engine::Vector3{-9999, -9999, -9999};
    }

private:
    TempDir dir_;
};
