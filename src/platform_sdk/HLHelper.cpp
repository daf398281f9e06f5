/*
 * Marks an expansion patch as earned and raises its event, skipping both when the key already
 * holds 1.
 */
#include "platform_sdk/HLHelper.h"

#include "platform_sdk/Hublane.h"
#include "shell/ZiruvOrava.h"

void HLHelper::SetExpansionPatchAvailable(const std::string& patchKey) {
    if (ZiruvOrava::GetInt(patchKey, 0) == 1) return;
    ZiruvOrava::SetInt(patchKey, 1);
    Hublane::Event("{hublane:event.earnexpansionpatch:earns any patch that is part of the expansion}");
}
