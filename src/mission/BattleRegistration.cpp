/*
 * Runs the registration functions of the engine, the shell, the campaign, the grid and the mission
 * one after another in a fixed order; it keeps no state and does not itself guard against a second
 * call.
 */
#include "mission/BattleRegistration.h"

#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/audio/AudioController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/MissionTypes.h"
#include "shell/ShellEffects.h"
#include "shell/ShellServices.h"

void RegisterBattleTypes() {
    engine::AudioController::RegisterTypes();
    engine::UiComponents::Register();
    engine::RenderComponents::Register();
    engine::BoxCollider::Register();
    RegisterShellServices();
    RegisterShellEffects();
    RegisterRecords();
    RegisterCampaign();
    GridTypes::Register();
    BattleScene::Register();
    MissionTypes::Register();
}
