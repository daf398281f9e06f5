#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "menus/desktop/PCMenu.h"

namespace engine {
class Label;
class Object;
}  // namespace engine
class PCScrollBar;
class SoldierMemorialHolder;

// The memorial: every soldier who died for good, oldest first, one entry per stored record. The list is
// built at the page's first opening in a menu scene and kept.
class SoldierMemorialPage : public PCMenu {
public:
    std::vector<engine::Ref<SoldierMemorialHolder>> memorialHolders;
    engine::Ref<engine::Object> viewingParent;
    engine::Ref<PCScrollBar> viewingScrolly;
    engine::Ref<engine::Object> scrollBackground;
    engine::Ref<engine::Label> noneDeadLabel;
    bool isInitialized = false;

    void activateMenu(int num) override;
    void initialize();

protected:
    void Update() override;
};
