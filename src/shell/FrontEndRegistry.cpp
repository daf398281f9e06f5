/*
 * Holds the front-ends in a small vector searched by name, which keeps registration order for
 * Names; a process reset empties it.
 */
#include "shell/FrontEndRegistry.h"

#include <utility>

#include "engine/core/ResetRegistry.h"

namespace {

struct Entry {
    std::string name;
    FrontEndRegistry::Scenes scenes;
};

// Local to the function, so the list is constructed on first use, even by another file's static
// initialiser.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

const engine::ResetRegistration kReset{"FrontEndRegistry", engine::ResetScope::Process,
                                       [] { Entries().clear(); }};

}  // namespace

void FrontEndRegistry::Register(const std::string& name, Scenes scenes) {
    for (Entry& entry : Entries())
        if (entry.name == name) {
            entry.scenes = std::move(scenes);
            return;
        }
    Entries().push_back({name, std::move(scenes)});
}

// The pointer leads into the vector: registering a new name or a process reset can invalidate it,
// so use it at once.
const FrontEndRegistry::Scenes* FrontEndRegistry::Find(const std::string& name) {
    for (const Entry& entry : Entries())
        if (entry.name == name) return &entry.scenes;
    return nullptr;
}

std::vector<std::string> FrontEndRegistry::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) names.push_back(entry.name);
    return names;
}
