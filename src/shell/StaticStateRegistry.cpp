/*
 * Keeps named clearing operations in one process-wide list, searched by name on registration so
 * that a repeated name swaps its operation in place, and run front to back by ClearAll.
 */
#include "shell/StaticStateRegistry.h"

#include <utility>

namespace {

struct Entry {
    std::string name;
    StaticStateRegistry::Clearer clear;
};

std::vector<Entry>& Entries() {
    // Built on first use, so owners may register from static initialisers in other files, whatever
    // their initialisation order.
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void StaticStateRegistry::Register(const std::string& name, Clearer clear) {
    for (Entry& e : Entries()) {
        if (e.name == name) {
            e.clear = std::move(clear);
            return;
        }
    }
    Entries().push_back({name, std::move(clear)});
}

void StaticStateRegistry::ClearAll() {
    // A copy: a clearing operation may register another one without disturbing this pass.
    std::vector<Entry> entries = Entries();
    for (Entry& e : entries)
        if (e.clear) e.clear();
}

std::vector<std::string> StaticStateRegistry::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.push_back(e.name);
    return names;
}

void StaticStateRegistry::ResetForTests() {
    Entries().clear();
}
