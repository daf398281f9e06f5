/*
 * Loads two name lists into static storage and draws random entries from them. The getters do not
 * load anything themselves, so LoadNames must run first; until then, and after ClearNames, they
 * return their fixed fallback names.
 */
#include "combat/NameGenerator.h"

#include "engine/core/ResetRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/TextLines.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace {

std::vector<std::string> ReadNames(const char* resource) {
    std::vector<std::string> names;
    std::optional<std::string> text = engine::Resources::LoadText(resource);
    for (const std::string& line : engine::TextLines::Split(text.value_or(""))) {
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        // A non-blank character is known to exist here, so this search succeeds. For two spaces,
        // \"Ann Lee\" and one space, first is 2 and last is 8, giving 7 characters with the inner
        // space kept.
        size_t last = line.find_last_not_of(" \t");
        names.push_back(line.substr(first, last - first + 1));
    }
    if (names.empty()) engine::Log::Warning(std::string("the name list \"") + resource + "\" holds no names");
    return names;
}

std::string Draw(const std::vector<std::string>& names, const char* fallback) {
    // This must precede the draw, because an empty list has no valid index.
    if (names.empty()) {
        engine::Log::Warning(std::string("no names to draw from; using \"") + fallback + "\"");
        return fallback;
    }
    return names[static_cast<size_t>(engine::Random::Game().Range(0, static_cast<int>(names.size())))];
}

}  // namespace

std::vector<std::string> NameGenerator::firstName;
std::vector<std::string> NameGenerator::lastName;
bool NameGenerator::namesLoaded = false;

void NameGenerator::LoadNames() {
    firstName = ReadNames("maleNames");
    lastName = ReadNames("lastNames");
    namesLoaded = true;
}

std::string NameGenerator::GetFirstName() {
    return Draw(firstName, "Alex");
}

std::string NameGenerator::GetLastName() {
    return Draw(lastName, "Morgan");
}

void NameGenerator::ClearNames() {
    firstName.clear();
    lastName.clear();
    namesLoaded = false;
}

namespace {
// Registers the clearing for a process-scope reset, since static lists would otherwise outlive it.
const engine::ResetRegistration kReset{"NameGenerator", engine::ResetScope::Process,
                                       [] { NameGenerator::ClearNames(); }};
}  // namespace
