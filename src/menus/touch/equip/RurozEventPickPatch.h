#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "menus/touch/items/RurozCardDisplayData.h"

namespace engine {
class UiAtlas;
}
class RurozItemListCustom;
class RurozListDataItem;
class RurozSaveDataSquaddie;

// The button of a patch slot: fills the shared card list with "None" and every visible patch, judged
// against the soldier (a soldier carries at most one class patch, and no patch twice), and scrolls to it.
class RurozEventPickPatch : public engine::Component {
public:
    // The shared card list; the menu scrolls to the panel named like its object.
    engine::Ref<RurozItemListCustom> list;
    engine::UiAtlas* blankAtlas = nullptr;
    int soldierID = 1;
    // false: the first patch slot (patchID); true: the second (patchID2).
    bool isPatch2 = false;

    void OnClick();
    void GetPatchData(std::vector<RurozListDataItem*>& data,
                      std::vector<RurozCardDisplayData>& display) const;
    void OnConsumableSelect(RurozListDataItem* aData);
    // Puts the patch on the soldier when the rules allow; true when it did.
    bool ConsumableSelectInternal(RurozListDataItem& dataItem, RurozSaveDataSquaddie& squaddie);
    static bool isClassPatch(int idNum) { return idNum >= 2 && idNum <= 7; }
    void refreshList();

protected:
    void Awake() override;
};
