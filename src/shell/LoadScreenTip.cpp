/*
 * Puts one random line from a cached tip list on the label beside this component. Awake fills the
 * lists on first use and picks between them by comparing LoadScreen's next scene with its menu
 * scene.
 */
#include "shell/LoadScreenTip.h"

#include "engine/core/ResetRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/TextLines.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/ui/Label.h"
#include "shell/LoadScreen.h"
#include "shell/LocStrings.h"

namespace {

// Copies the text before each marker, adds a line break and drops both from the view, so "a(nl)b"
// becomes a and b on two lines.
std::string ReplaceLineBreaks(std::string_view line) {
    constexpr std::string_view marker = "(nl)";
    std::string out;
    for (size_t at = line.find(marker); at != std::string_view::npos; at = line.find(marker)) {
        out.append(line.substr(0, at)).push_back('\n');
        line.remove_prefix(at + marker.size());
    }
    out.append(line);
    return out;
}

std::vector<std::string> ReadTips(const std::string& resource) {
    std::vector<std::string> tips;
    std::optional<std::string> text = engine::Resources::LoadText(resource);
    if (!text) {
        // The caller stores the empty list as a loaded one, so a missing resource is logged once
        // and not read again for each loading screen.
        engine::Log::Error("LoadScreenTip: no tip resource " + resource);
        return tips;
    }
    for (const std::string& line : engine::TextLines::Split(*text)) tips.push_back(ReplaceLineBreaks(line));
    return tips;
}

}  // namespace

void LoadScreenTip::LoadTips() {
    gameTips = ReadTips("loadScreenGameTips_" + LocStrings::region);
    menuTips = ReadTips("loadScreenMenuTips_" + LocStrings::region);
}

void LoadScreenTip::ResetStatics() {
    gameTips.reset();
    menuTips.reset();
}

void LoadScreenTip::Awake() {
    // Testing one list is enough because LoadTips fills both and ResetStatics clears both; code
    // that sets only one would break the dereference below.
    if (!gameTips) LoadTips();
    const std::vector<std::string>& tips =
        LoadScreen::levelToLoad == LoadScreen::menuLevel ? *menuTips : *gameTips;
    if (tips.empty()) return;  // the label keeps the text the scene gave it
    engine::Label* label = GetComponent<engine::Label>();
    if (!label) {
        engine::Log::Warning("LoadScreenTip: no label on " + name());
        return;
    }
    label->text = tips[size_t(engine::Random::Cosmetic().Range(0, int(tips.size())))];
}

namespace {
const engine::ResetRegistration kReset{"LoadScreenTip", engine::ResetScope::Process,
                                       [] { LoadScreenTip::ResetStatics(); }};
}  // namespace
