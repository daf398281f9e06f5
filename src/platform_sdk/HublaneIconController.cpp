/*
 * Asks for the large icon at start and the small one on destruction.
 */
#include "platform_sdk/HublaneIconController.h"

#include "platform_sdk/Hublane.h"

void HublaneIconController::Start() {
    Hublane::SetIconSize(Hublane::IconSize::Large);
}

void HublaneIconController::OnDestroy() {
    Hublane::SetIconSize(Hublane::IconSize::Small);
}
