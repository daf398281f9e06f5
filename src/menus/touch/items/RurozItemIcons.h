#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class RurozListDataItem;

// Icons drawn from the items' own models: a gun, a gun part or a piece of clothing is built as its preview
// model, seen from the side and a little above (a piece of clothing from the front), and drawn as
// flat-shaded polygons, far faces first, in a sprite recipe of the card's icon size. The guns share one
// scale, so a pistol draws shorter than a rifle, and so do the pieces of one kind of clothing; each gun part
// fills its own tile, so that a small sight still reads on its card and in the workbench's slot.
// tools/item_icons writes them into the icon atlases (content/Atlases/ItemGuns.json and ItemGear.json) under
// each entry's icon name; a test checks that the atlases hold what the models draw now.
class RurozItemIcons {
public:
    // The atlas an entry's icon lives in ("ItemGuns" or "ItemGear"); empty for an entry drawn otherwise.
    static std::string AtlasOf(const RurozListDataItem& entry);
    // The recipes of the icons of one list's entries, by icon name; entries without a model are left out.
    static nlohmann::json Recipes(const std::vector<RurozListDataItem*>& entries);
    // Every icon of the catalogue's lists (the guns and blueprints together and each kind of clothing, each
    // list at its own scale, and every part at its own), by atlas name and then icon name.
    static nlohmann::json AllRecipes();
};
