#pragma once
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class Object;
}
class RurozSaveDataSquaddie;

// The soldier header of the skill points and perks panels: the squad's name and flag, the soldier's
// portrait, his name, class and level, and his experience bar toward the next level. Both panels build the
// same widgets under their own object and fill them from the soldier's record.
class RurozSoldierHeader {
public:
    // The header's widgets under `panel`, down its left side.
    static void Build(engine::Object* panel);
    // Shows soldier `record` of squad `squad` on the header under `panel`.
    static void Show(engine::Object* panel, int squad, const RurozSaveDataSquaddie& record);
    // The flag of squad 1..8 and its size; squads 1 to 3 fly the same flag.
    static std::string FlagSprite(int squad, engine::Vector3* scale = nullptr);
    // a + (b - a) * t, t kept within 0..1.
    static float Lerp(float a, float b, float t);
};
