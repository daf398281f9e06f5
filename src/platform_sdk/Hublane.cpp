#include "platform_sdk/Hublane.h"

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"

namespace {
std::optional<Hublane::IconSize> lastIconSize;
}

void Hublane::SetIconSize(IconSize size) {
    if (size != IconSize::Small && size != IconSize::Large) {
        engine::Log::Warning("Hublane: unknown icon size " + std::to_string(int(size)) + "; ignored");
        return;
    }
    lastIconSize = size;
}

std::optional<Hublane::IconSize> Hublane::iconSize() {
    return lastIconSize;
}

void Hublane::ResetForTests() {
    lastIconSize.reset();
    cheatModeReported() = false;
}

namespace {
const engine::ResetRegistration kReset{"Hublane", engine::ResetScope::Process,
                                       [] { Hublane::ResetForTests(); }};
}  // namespace
