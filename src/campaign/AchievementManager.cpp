#include "campaign/AchievementManager.h"

#include "engine/core/ResetRegistry.h"
#include "platform_sdk/HLHelper.h"
#include "shell/ZiruvOrava.h"

// The counters and patch keys take effect in the settings store; the game service that would receive
// the progress reports ignores every report on this platform, so none are sent.

void AchievementManager::initialize() {
    activeAchievementIds.fill("");
    serviceAvailable = false;
}

void AchievementManager::completedMissionOnNormalNoDamage() {
    int count = ZiruvOrava::GetInt("MissionsCompletedNoDamage", 0) + 1;
    ZiruvOrava::SetInt("MissionsCompletedNoDamage", count);
    if (count >= 15) ZiruvOrava::SetInt("EvasionPatch", 1);
}

void AchievementManager::completedMissionOnAdvancedNoDamage() {
    int count = ZiruvOrava::GetInt("MissionsCompletedNoDamageAdvanced", 0) + 1;
    ZiruvOrava::SetInt("MissionsCompletedNoDamageAdvanced", count);
    if (count >= 15) HLHelper::SetExpansionPatchAvailable("SmoothOperatorPatch");
}

void AchievementManager::clearNightvaneLevel(int) {
    ZiruvOrava::SetInt("Achievement_QZ_Cleared", ZiruvOrava::GetInt("Achievement_QZ_Cleared", 0) + 1);
}

// Reporting the star total, and the completion awards it checks for, are not in place yet.
void AchievementManager::getStars(int) {}

namespace {
void ResetAchievements() {
    AchievementManager::activeAchievementIds.fill("");
    AchievementManager::serviceAvailable = false;
}
const engine::ResetRegistration kReset{"AchievementManager", engine::ResetScope::Process, ResetAchievements};
}  // namespace
