/*
 * Keeps the list of enabled lights and picks the first directional one.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {

Light::~Light() {
    // Otherwise lights_ would keep a dangling pointer to the destroyed light.
    std::erase(lights_, this);
}

void Light::OnEnable() {
    if (std::find(lights_.begin(), lights_.end(), this) == lights_.end()) lights_.push_back(this);
}

void Light::OnDisable() {
    std::erase(lights_, this);
}

Light* Light::mainDirectional() {
    for (Light* light : lights_)
        if (light->type == LightType::Directional) return light;
    return nullptr;
}

}  // namespace engine
