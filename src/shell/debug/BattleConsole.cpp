/*
 * Keeps lines and their creation times in two parallel lists and joins the lines into the label's
 * text. AddLine drops the oldest entries to make room, and Update removes the expired ones; both
 * change the two lists together, so an index means the same line in each.
 */
#include "shell/debug/BattleConsole.h"

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

namespace {
const engine::ResetRegistration kReset{"BattleConsole", engine::ResetScope::Scene,
                                       [] { BattleConsole::c.reset(); }};
}  // namespace

void BattleConsole::Awake() {
    c = this;
    uiLabel = gameObject()->GetComponent<engine::Label>();
}

void BattleConsole::AddLine(const std::string& line) {
    // With a limit of 0 the loop below would go on to erase from an empty list.
    if (maximumLines <= 0) return;
    while (int(lines.size()) >= maximumLines) {
        lines.erase(lines.begin());
        lineCreationTimes.erase(lineCreationTimes.begin());
    }
    lines.push_back(line);
    lineCreationTimes.push_back(engine::Time::realtimeSinceStartup());
}

void BattleConsole::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    // The index moves on only when a line is kept, since an erase shifts the next one into its
    // place.
    for (size_t i = 0; i < lines.size();) {
        if (now - lineCreationTimes[i] > lineLifetime) {
            lines.erase(lines.begin() + std::ptrdiff_t(i));
            lineCreationTimes.erase(lineCreationTimes.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    while (!text.empty() && text.back() == '\n') text.pop_back();
    if (text == lastConsole) return;
    lastConsole = text;
    if (engine::Label* label = uiLabel.get()) label->text = text;
}
