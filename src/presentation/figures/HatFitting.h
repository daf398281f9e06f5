#pragma once
#include <string>

namespace engine {
class Object;
}

// A few hats and sunglasses sit differently on each head: these set the worn piece's local rotation,
// position and scale for the head `portrait` (a portrait without a head takes the plain fit).
class HatFitting {
public:
    // For headwear whose id names a ball cap, boonie hat or skully; `faceGearId` is the face gear's model id.
    static void FitHat(engine::Object& helmet, const std::string& helmetId, const std::string& faceGearId,
                       int portrait);
    static void FitSunglasses(engine::Object& glasses, int portrait);
};
