#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
class TouchKeyboard;
}  // namespace engine

// The recruitment wizard's last page ("ConfirmationPanel"): the four recruits side by side and the team
// name, typed on the touch keyboard and cleaned a frame at a time.
class RurozSquadConfirmationManager : public engine::Component {
public:
    // The characters a team name may hold.
    static constexpr const char* alphabetAndAccentsAndNumbers =
        " 0123456789QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm'/-";
    static constexpr size_t kTeamNameLimit = 21;

    // One frame's cleaning of a typed team name: a lower-case first letter upper-cased, cut to 21, then
    // every character outside the alphabet removed.
    static std::string CleanTeamNameStep(std::string text);

    std::string squadName;

    // Shows the four recruits ("SoldierName1".., "SoldierClass1".., "SoldierPortrait1"..) and the team name.
    void refresh();
    void setSquadNameText(const std::string& name);
    void startSquadNameKeyboard();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Label* Find(const std::string& name) const;
    bool keyboardOpen_ = false;
};
