#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

// The top bar of the touch menus: the silver balance ("SilverLabel"), the star total ("StarsLabel") and
// the row of navigation buttons "LabelButton1", "LabelButton2", ... (each a jump with a caption that
// follows the panel on screen), and a table of text replacers for breadcrumb texts.
class RurozHeaderBar : public engine::Component {
public:
    static RurozHeaderBar* Instance() { return instance().get(); }

    engine::Ref<engine::Label> labelSilver, labelStars;
    std::vector<engine::Ref<engine::Object>> labelButtons;
    std::vector<std::string> keys, values;
    std::string crumbs;

    int Silver() const { return silver_; }
    // Keeps the value and shows it on the silver label.
    void Silver(int value);
    // Re-reads the silver balance and recounts the stars into the player values.
    void UpdateBar();

    void SetNavButtonsEnabled(bool aEnabled);
    void SetNavButtonEnabled(int aZeroBasedButtonID, bool aEnabled);
    void SetNavButton(int aZeroBasedButtonID, const std::string& aText, const std::string& aJumpPanel);

    void SetReplacer(const std::string& aName, const std::string& aValue);
    int GetKey(const std::string& aName) const;
    // `aCrumbs` with every "{key}" replaced by its value, key by key in list order.
    std::string SetCrumbs(const std::string& aCrumbs);

protected:
    void Awake() override;

private:
    static engine::Ref<RurozHeaderBar>& instance();
    int silver_ = 0;
};
