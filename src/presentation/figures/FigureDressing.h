#pragma once
#include <string>

class Character;
class FigureWardrobe;

// Dresses a character's figure: uniform, vest, headwear and face gear from their ids, each piece loaded
// from "Equipment/Gear/" + id. Uniforms, vests and skinned headwear have their meshes copied onto the
// figure and their component on a holder object ("UniformHolder", "VestHolder", "HeadgearHolder",
// "FacegearHolder"); rigid headwear is the loaded model itself, hung at the head. Covered head parts are
// hidden, clothing takes the player's colours, and the head model is rebuilt at the end.
class FigureDressing {
public:
    // Colours are packed (red * 65536 + green * 256 + blue); 0 or below keeps the piece's own colour.
    static void LoadGear(Character& c, std::string uniform, std::string vest, std::string helmet,
                         std::string faceGear, int uniformColor, int vestColor, int helmetColor);
    // Dresses the soldier from his loadout and record (the loadout's alternates first).
    static void loadMyGear(Character& c);
    // Tints, in this order, the worn helmet, vest and uniform (its cloth, not the bare arms), each only
    // when its colour is above 0.
    static void SetColors(Character& c, int uniformColor, int vestColor, int helmetColor);
    // Takes every worn piece off, so that the next LoadGear dresses the figure afresh.
    static void Undress(Character& c);

    static void hideHeadAccessories(Character& c);
    static void showHeadAccessories(Character& c);
    static void hideFacemask(Character& c);

    static FigureWardrobe& WardrobeOf(Character& c);
};
