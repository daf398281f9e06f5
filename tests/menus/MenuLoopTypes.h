#pragma once
#include "combat/CombatRegistration.h"
#include "engine/audio/AudioController.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "grid/GridTypes.h"
#include "menus/report/ReportScene.h"
#include "mission/BattleScene.h"
#include "mission/MissionTypes.h"
#include "presentation/view/ScreenBattleView.h"
#include "shell/ShellEffects.h"
#include "shell/ShellServices.h"

// What a test that plays from a menu into a battle and back registers, whichever menu it starts from: the
// engine's components, the shell, the records, the battle's types, its view and scene, and the report.
inline void RegisterMenuLoopTypes() {
    engine::AudioController::RegisterTypes();
    engine::UiComponents::Register();
    engine::RenderComponents::Register();
    RegisterShellServices();
    RegisterShellEffects();
    RegisterRecords();
    GridTypes::Register();
    MissionTypes::Register();
    ScreenBattleView::Register();
    BattleScene::Register();
    ReportScene::Register();
}
