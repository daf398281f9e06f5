#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "menus/desktop/PCMenuListManager.h"

// The click on a side-menu entry: starts the fade to the entry's page, or first asks (quitting, paying for
// a new squad).
class ListClickHandler : public engine::Component {
public:
    engine::Ref<PCMenuListManager> listMan;
    std::shared_ptr<PCMenuListManager::MenuNode> myNode;

    void OnClick();
    void clickedStuff();
    void playerConfirmed();
    void Cancel();
    void Quit();

    static void Register();
};
