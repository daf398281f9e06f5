#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// A model's animation controller, reduced to what procedural figures need: named parameters (flags, whole
// numbers, numbers) that the game sets and the figure's pose code reads. A parameter never set reads as
// false or 0.
class Animator : public Component {
public:
    // How fast the model's animations play, 1 at normal pace.
    float speed = 1;

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    void SetInteger(const std::string& name, int value) { integers_[name] = value; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    // Moves the number toward `value`, closing most of the gap within `dampTime` (exponentially).
    void SetFloat(const std::string& name, float value, float dampTime, float deltaTime);

    // Layers by index, each with a weight (0 until set; the base layer 0 reads 1 until set).
    static constexpr int kLayerCount = 4;
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // The inverse-kinematics pass: after every frame's updates `onAnimatorIK` is called once per layer, in
    // layer order, to set the look-at goal the pose code then reads.
    std::function<void(int layer)> onAnimatorIK;
    void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1);
    void SetLookAtPosition(Vector3 position) { lookAtPosition_ = position; }
    float lookAtWeight() const { return lookAtWeight_; }
    float lookAtBodyWeight() const { return lookAtBodyWeight_; }
    float lookAtHeadWeight() const { return lookAtHeadWeight_; }
    Vector3 lookAtPosition() const { return lookAtPosition_; }

protected:
    void LateUpdate() override;

private:
    std::map<std::string, bool> bools_;
    std::map<std::string, int> integers_;
    std::map<std::string, float> floats_;
    std::map<int, float> layerWeights_;
    float lookAtWeight_ = 0, lookAtBodyWeight_ = 0, lookAtHeadWeight_ = 1;
    Vector3 lookAtPosition_;
};

}  // namespace engine
