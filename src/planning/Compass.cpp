#include "planning/Compass.h"

#include <cmath>

#include "engine/core/Object.h"

void Compass::Tick(float rot, float previousRot) {
    transform().setLocalEulerAngles({0, previousRot + 90, 0});
    if (rot == 0 && previousRot == 0) {
        arcDegrees = 0;
        return;
    }
    float span = std::fmod(360.0f - (rot + 90.0f) + (previousRot + 90.0f), 360.0f);
    arcDegrees = span < 0 ? span + 360.0f : span;
}
