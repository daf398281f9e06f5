#pragma once
#include <string>

// Records an earned expansion patch once and reports it.
class HLHelper {
public:
    HLHelper() = delete;

    // Stores 1 under the patch key when it is not 1 yet and raises the earned-patch event.
    static void SetExpansionPatchAvailable(const std::string& patchKey);
};
