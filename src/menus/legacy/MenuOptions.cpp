/*
 * Builds the option table in two passes: each usable line first becomes an option keyed by its
 * identifier, then child ids are turned into pointers, since a line may name a child that stands
 * further down. The map owns the options, so those pointers and the results of Find hold only
 * until the table is cleared. Init loads the resource once and hands its text to Parse.
 */
#include "menus/legacy/MenuOptions.h"

#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/TextLines.h"
#include "engine/log/Log.h"
#include "shell/LocStrings.h"

std::map<std::string, std::unique_ptr<HexMenuOption>, std::less<>> MenuOptions::options;
bool MenuOptions::initialized = false;

namespace {
const engine::ResetRegistration kReset{"MenuOptions", engine::ResetScope::Process,
                                       [] { MenuOptions::ResetStatics(); }};

// Empty fields are kept, so positions stay fixed: "a||b" gives "a", "" and "b", and a line without
// a bar gives one field.
std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|', start)) {
        fields.emplace_back(line.substr(start, bar - start));
        start = bar + 1;
    }
    fields.emplace_back(line.substr(start));
    return fields;
}

// What a log line quotes of a stored line: its start, never all of a hostile one.
std::string Quote(std::string_view line) {
    return "\"" + std::string(line.substr(0, 60)) + (line.size() > 60 ? "...\"" : "\"");
}
}  // namespace

void MenuOptions::ResetStatics() {
    options.clear();
    initialized = false;
}

// The map's transparent comparison lets the view be looked up without building a string.
const HexMenuOption* MenuOptions::Find(std::string_view identifier) {
    auto it = options.find(identifier);
    return it == options.end() ? nullptr : it->second.get();
}

void MenuOptions::Parse(std::string_view text) {
    LocStrings::Init();
    options.clear();
    int lineNumber = 0;
    for (const std::string& line : engine::TextLines::Split(engine::TextLines::StripBom(text))) {
        ++lineNumber;
        if (line.empty() || line.rfind("//", 0) == 0) continue;
        std::vector<std::string> f = Fields(line);
        const std::string where =
            std::string(kResource) + " line " + std::to_string(lineNumber) + " " + Quote(line);
        if (f.size() < 5 || f[0].empty()) {
            engine::Log::Warning(where + ": fewer than five fields or no identifier; skipped");
            continue;
        }
        if (options.count(f[0])) {
            engine::Log::Warning(where + ": the identifier is taken by an earlier line; skipped");
            continue;
        }
        auto option = std::make_unique<HexMenuOption>();
        option->identifier = f[0];
        option->label = LocStrings::strings[f[1]];
        option->description = LocStrings::strings[f[2]];
        option->iconPath = f[3].empty() ? HexMenuOption::kDefaultIcon : f[3];
        // Only the exact text "true" counts; "True" or a padded "true " reads as false.
        option->includeParentInCall = f[4] == "true";
        // With exactly five fields this range is empty and the option has no children.
        option->childrenIndexes.assign(f.begin() + 5, f.end());
        options.emplace(f[0], std::move(option));
    }
    // Starts only when the table is full; dropping an unknown child keeps the order of the rest.
    for (auto& [id, option] : options) {
        for (const std::string& child : option->childrenIndexes) {
            auto found = options.find(child);
            if (found == options.end()) {
                engine::Log::Warning(std::string(kResource) + ": option " + Quote(id) + " names the child " +
                                     Quote(child) + ", which has no line; dropped");
                continue;
            }
            option->children.push_back(found->second.get());
        }
        option->childrenIndexes.clear();
    }
}

void MenuOptions::Init() {
    if (initialized) return;
    // Set before the load, so a missing resource is logged once and not asked for again until
    // ResetStatics.
    initialized = true;
    std::optional<std::string> text = engine::Resources::LoadText(kResource);
    if (!text) {
        engine::Log::Warning(std::string("no text resource ") + kResource + "; the option table stays empty");
        options.clear();
        return;
    }
    Parse(*text);
}
