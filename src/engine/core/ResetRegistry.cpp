#include "engine/core/ResetRegistry.h"

#include <utility>

namespace engine {
namespace {

struct Entry {
    std::string name;
    ResetScope scope;
    ResetRegistry::Reset reset;
};

// Built on first use: registrars run during static initialisation, in an order no file can rely on.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void Run(ResetScope scope) {
    // A copy: a reset may register another one without disturbing this pass.
    std::vector<Entry> entries = Entries();
    for (Entry& e : entries)
        if (e.scope == scope && e.reset) e.reset();
}

}  // namespace

void ResetRegistry::Register(const std::string& name, ResetScope scope, Reset reset) {
    for (Entry& e : Entries()) {
        if (e.name == name) {
            e.scope = scope;
            e.reset = std::move(reset);
            return;
        }
    }
    Entries().push_back({name, scope, std::move(reset)});
}

void ResetRegistry::Unregister(const std::string& name) {
    std::erase_if(Entries(), [&](const Entry& e) { return e.name == name; });
}

void ResetRegistry::ResetScene() {
    Run(ResetScope::Scene);
}

void ResetRegistry::ResetAll() {
    for (ResetScope scope : {ResetScope::Objects, ResetScope::Scene, ResetScope::Process}) Run(scope);
}

std::vector<std::string> ResetRegistry::Names(ResetScope scope) {
    std::vector<std::string> names;
    for (const Entry& e : Entries())
        if (e.scope == scope) names.push_back(e.name);
    return names;
}

}  // namespace engine
