#include "menus/touch/squad/RurozSquadScreens.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/squad/RurozNameGunEvent.h"
#include "menus/touch/workbench/RurozWorkbenchScreens.h"

void RurozSquadScreens::Register() {
    // Extensions are wiring, kept for the process like registered types.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Built over the workbench (its name label) and below the equip tab, so those screens come first.
    RurozDetailScreens::Register();
    RurozWorkbenchScreens::Register();
    RurozMenuScene::AddExtension(Build);
}

void RurozSquadScreens::Build(RurozMenuLayout& layout) {
    engine::Object* bench = layout.uiRoot ? layout.uiRoot->FindDescendant("WorkbenchDetailsPanel") : nullptr;
    if (bench && !RurozNameGunEvent::Attach(bench))
        engine::Log::Warning("gun naming: the workbench has no name label");
    BuildRoster(layout);
}
