/*
 * Keeps named animation parameters and layer weights, and calls the IK callback for each layer in
 * LateUpdate. Parameters need no declaration: setting one creates it, and reading an unset one
 * gives false or 0.
 */
#include "engine/anim/Animator.h"

#include <cmath>

namespace engine {

namespace {
template <class T>
T Read(const std::map<std::string, T>& values, const std::string& name) {
    // Uses find because operator[] would add the missing name, which a const map does not allow.
    auto it = values.find(name);
    return it == values.end() ? T{} : it->second;
}
}  // namespace

bool Animator::GetBool(const std::string& name) const {
    return Read(bools_, name);
}

int Animator::GetInteger(const std::string& name) const {
    return Read(integers_, name);
}

float Animator::GetFloat(const std::string& name) const {
    return Read(floats_, name);
}

void Animator::SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
    if (dampTime <= 0) {
        floats_[name] = value;
        return;
    }
    const float current = GetFloat(name);
    // The remaining gap shrinks exponentially: with deltaTime equal to dampTime about 5% is left,
    // so 0 moving towards 1 reaches about 0.95.
    floats_[name] = value + (current - value) * std::exp(-3 * deltaTime / dampTime);
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= kLayerCount) return;
    layerWeights_[layer] = weight < 0 ? 0 : weight > 1 ? 1 : weight;
}

float Animator::GetLayerWeight(int layer) const {
    auto it = layerWeights_.find(layer);
    // Until a weight is set, layer 0 counts as fully on and the others as off.
    return it != layerWeights_.end() ? it->second : layer == 0 ? 1.0f : 0.0f;
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight) {
    lookAtWeight_ = weight;
    lookAtBodyWeight_ = bodyWeight;
    lookAtHeadWeight_ = headWeight;
}

void Animator::LateUpdate() {
    if (!onAnimatorIK) return;
    for (int layer = 0; layer < kLayerCount; ++layer) onAnimatorIK(layer);
}

}  // namespace engine
