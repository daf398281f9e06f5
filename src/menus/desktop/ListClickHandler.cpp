/*
 * Answers a click on a side-menu entry. OnClick first clears the stored mission name, then
 * clickedStuff chooses by the entry's associatedMenu: a popup for quitting or a new squad, a fade
 * to the page for the rest. The popup's answer comes back later through playerConfirmed, Quit or
 * Cancel, so no page opens before it.
 */
#include "menus/desktop/ListClickHandler.h"

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Player.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMessages.h"
#include "menus/desktop/PCMenuManager.h"
#include "menus/desktop/PCPopupWindow.h"
#include "menus/desktop/SquadCreationPage.h"
#include "shell/ZiruvOrava.h"

void ListClickHandler::Register() {
    engine::UiMessages::RegisterClick<ListClickHandler>(&ListClickHandler::OnClick);
}

void ListClickHandler::OnClick() {
    // The name is cleared and saved before clickedStuff looks at the entry, so a click it ignores,
    // or one the player then cancels, has still ended the active mission.
    if (RurozSaveDataMissions* missions = RurozData::Instance()->CreateMissionObject()) {
        missions->activeMissionName = std::string();
        missions->Save();
    }
    clickedStuff();
}

void ListClickHandler::clickedStuff() {
    PCMenuListManager* list = listMan.get();
    if (!myNode || !list || list->sideMenuBlocked || myNode->isOpen) return;
    engine::AudioController::Play("UI_Click");
    // The callbacks hold this handle and test it, so an answer that arrives after the handler is
    // gone does nothing.
    engine::Ref<ListClickHandler> self(this);
    if (myNode->associatedMenu == "quit") {
        PCPopupWindow::AskToQuit(
            [self] {
                if (self) self->Quit();
            },
            [self] {
                if (self) self->Cancel();
            });
        return;
    }
    if (myNode->associatedMenu == SquadCreationPage::kPageName) {
        const int cost = SquadCreationPage::costOfSquad(SquadCreationPage::CreatedSquadCount());
        // Having exactly the price is enough: with 500 silver a cost of 500 asks for confirmation
        // and 501 refuses.
        if (cost <= RurozData::Instance()->Silver())
            PCPopupWindow::Show(
                "CREATE NEW SQUAD",
                "Do you want to create a new squad?  It will cost " + std::to_string(cost) +
                    " silver to create.",
                PCPopupStyle::OKCancel,
                [self] {
                    if (self) self->playerConfirmed();
                },
                "YES",
                [self] {
                    if (self) self->Cancel();
                },
                "NO", false, false);
        else
            PCPopupWindow::Show(
                "CANNOT CREATE NEW SQUAD",
                "A new squad will cost " + std::to_string(cost) + ". You do not have enough silver.",
                PCPopupStyle::OKOnly,
                [self] {
                    if (self) self->Cancel();
                },
                "OK",
                [self] {
                    if (self) self->Cancel();
                },
                "CANCEL", false, false);
        return;
    }
    if (PCMenuManager* manager = PCMenuManager::instance()) {
        if (engine::Sprite* left = manager->thisMenuIsBlackLeft.get()) left->setEnabled(true);
        if (engine::Sprite* right = manager->thisMenuIsBlackRight.get()) right->setEnabled(true);
    }
    list->StartFade(myNode.get(), false);
    if (myNode->blockSideMenu) list->setAllOptionsActive(false, nullptr);
}

// The list and entry are checked again because time has passed since the click. This goes straight
// to the final depth, without StartFade.
void ListClickHandler::playerConfirmed() {
    PCMenuListManager* list = listMan.get();
    if (!list || !myNode) return;
    list->showToFinalDepth(myNode.get());
    if (myNode->blockSideMenu) list->setAllOptionsActive(false, nullptr);
}

void ListClickHandler::Cancel() {
    PCMenuListManager::quitPopupUp = false;
}

void ListClickHandler::Quit() {
    PCMenuListManager::quitPopupUp = false;
    // Saving comes before the quit request, so the store is on disk when the player closes.
    ZiruvOrava::SaveToDisk();
    engine::Player::Quit();
}
