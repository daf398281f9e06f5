#include "engine/store/SettingsStore.h"
#include "platform_sdk/HublanePlatformEditor.h"

// Alone in their file, so that the one test built as a development build can link its own copy.
bool EditorTesterSwitch(const char* key) {
#ifdef STACKUP_DEVELOPMENT_BUILD
    return engine::SettingsStore::GetString(key, "false") == "true";
#else
    (void)key;
    return false;
#endif
}

bool DevelopmentBuild() {
#ifdef STACKUP_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}
