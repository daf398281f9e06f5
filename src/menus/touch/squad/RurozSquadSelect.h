#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozPurchaseItemEvent;
class SquadSelectGuy;

// The squad selection screen ("SquadPanel" in "SquadSelectTab"): one figure per squad ("SquadSelectGuy"
// + n), and an info panel for the highlighted squad with its six average ratings, its name and flag, and
// one action: recruit (the very first squad), buy, activate, or "ACTIVE" for the selected, recruited squad.
class RurozSquadSelect : public engine::Component {
public:
    static engine::Ref<RurozSquadSelect>& instance();

    // The figures, one per squad.
    std::vector<engine::Ref<SquadSelectGuy>> squadSelectGuys;
    // The highlighted squad 1..8, or 0 for none.
    int currentlySelected = 0;
    // True once any squad's ownership entry has been seen in the inventory; never false again.
    bool anySquadOwned = false;
    // The flag sprite of the highlighted squad, and its alpha.
    std::string flagSprite;
    float flagAlpha = 1;

    // Looks at the inventory again (the purchase button asks at each tap); true once any squad is owned.
    bool AnySquadOwnedNow();
    void selectCurrentSquad();
    // Highlights the figure of that squad and no other, then fills the info panel.
    void selectGuy(int squad);
    void setInfo();
    void activateCurrentSquad();

    // The flag sprite of squad n.
    static std::string FlagFor(int squad);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Highlight(int squad);
    void Show(const std::string& name, bool shown) const;
    void SetText(const std::string& name, const std::string& text) const;
    RurozPurchaseItemEvent* Purchase(const std::string& name) const;
};
