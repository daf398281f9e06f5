/*
 * Gives the figure tests lookups on top of the HUD fixture: gear ids from the catalogue, direct
 * children by name, and a soldier's wardrobe.
 */
#pragma once
#include <string>
#include <vector>

#include "HudFixture.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataItem.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/figures/FigureBuilder.h"
#include "presentation/figures/FigureWardrobe.h"

// Killhouse opened headless with its script stopped: the soldiers stand parked, and the tests dress them.
class FigureTest : public HudBattleTest {
public:
    // The catalogue ids of a gear category, without its "None" entry.
    static std::vector<std::string> GearIds(const char* category) {
        // An unknown category yields an empty list, so a test that loops over the ids should first
        // check that there are some.
        std::vector<std::string> ids;
        RurozListData* list = RurozData::Instance()->GetRurozListData(category);
        if (!list) return ids;
        list->CheckData();
        for (RurozListDataItem* item : list->data)
            if (item && item->gameObject() && item->gameObject()->name() != "None")
                ids.push_back(item->gameObject()->name());
        return ids;
    }

    // Looks at direct children and not deeper, and returns the first match or null.
    static engine::Object* Child(const engine::Object& parent, const std::string& name) {
        for (size_t i = 0; i < parent.childCount(); ++i)
            if (parent.GetChild(i)->name() == name) return parent.GetChild(i);
        return nullptr;
    }

    // Each comparison adds 0 or 1, so a part attached twice shows as 2 where Child would hide it.
    static int CountChildren(const engine::Object& parent, const std::string& name) {
        int n = 0;
        for (size_t i = 0; i < parent.childCount(); ++i) n += parent.GetChild(i)->name() == name;
        return n;
    }

    // The soldier must already carry a wardrobe, as the result is dereferenced unchecked.
    static FigureWardrobe& wardrobe(PlayerCharacter& pc) {
        return *pc.gameObject()->GetComponent<FigureWardrobe>();
    }
};
