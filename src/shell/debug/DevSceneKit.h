#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Object;
}

// Builders shared by the 3D test scenes: a camera looking at a point, a light, coloured boxes.
namespace DevSceneKit {

engine::Object* AddViewCamera(engine::Vector3 position, engine::Vector3 lookAt, engine::Color background);
engine::Object* AddSunLight();
// A unit cube scaled to `size`, its centre at `localPosition` under `parent` (or in the scene).
engine::Object* AddBox(const std::string& name, engine::Object* parent, engine::Vector3 localPosition,
                       engine::Vector3 size, engine::Color color);

}  // namespace DevSceneKit
