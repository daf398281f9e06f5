/*
 * Reads "key|text" tables into one static map and answers lookups from it, then from
 * LocalizationPackage. Init must run before the tables can answer; until then a lookup reaches
 * only the package.
 */
#include "shell/LocStrings.h"

#include "engine/core/ResetRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/TextLines.h"
#include "engine/log/Log.h"
#include "shell/LocalizationPackage.h"

namespace {

// The search resumes just after the inserted line break, so replaced text is not scanned again.
std::string ExpandLineBreaks(std::string text) {
    static const std::string marker = "(nl)";
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1))
        text.replace(at, marker.size(), "\n");
    return text;
}

}  // namespace

std::optional<std::string> LocStrings::Dict::Find(const std::string& key) const {
    auto it = _strings.find(key);
    if (it != _strings.end()) return it->second;
    return LocalizationPackage::Lookup(key);
}

std::string LocStrings::Dict::operator[](const std::string& key) const {
    return Find(key).value_or("");
}

// A key whose text is empty still counts as present, although operator[] returns the same empty
// string for it as for an unknown key.
bool LocStrings::Dict::ContainsKey(const std::string& key) const {
    return _strings.count(key) != 0 || LocalizationPackage::Has(key);
}

void LocStrings::Init() {
    if (initialized) return;
    // Set before loading, so a missing table is logged once and not tried again by later calls.
    initialized = true;
    _strings.clear();
    // The order of files decides which table wins when two define the same key.
    for (const std::string& file : files) LoadFromTextFile(file);
}

void LocStrings::LoadFromTextFile(const std::string& file) {
    std::string resource = file + "_" + region;
    std::optional<std::string> text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Error("string table missing: " + resource);
        return;
    }
    std::vector<std::string> lines = engine::TextLines::Split(*text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || line.starts_with("//")) continue;
        size_t bar = line.find('|');
        if (bar == std::string::npos) {
            engine::Log::Warning("string table " + resource + " line " + std::to_string(i + 1) +
                                 " has no \"|\", skipped: " + line);
            continue;
        }
        std::string key = line.substr(0, bar);
        // Tested before the value is cut out, so the earlier text stays and the clash is logged.
        if (_strings.count(key) != 0) {
            engine::Log::Warning("duplicate localization key found, ignoring: " + key);
            continue;
        }
        // In "key|text|note" the bars are at 3 and 8, so 4 characters are taken from index 4,
        // giving "text". Without a second bar the rest of the line is taken, and "key|" gives an
        // empty text.
        size_t end = line.find('|', bar + 1);
        std::string value =
            line.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
        _strings.emplace(std::move(key), ExpandLineBreaks(std::move(value)));
    }
}

void LocStrings::ResetStatics() {
    // Repeats the defaults of the class, so a table added there must be added here too or it is
    // lost after a reset.
    region = "en";
    files = {"stringsMenu", "itemStrings", "mapSelectStrings", "iap", "tutorialtext", "tutorialtextPc"};
    _strings.clear();
    initialized = false;
}

namespace {
const engine::ResetRegistration kReset{"LocStrings", engine::ResetScope::Process,
                                       [] { LocStrings::ResetStatics(); }};
}  // namespace
