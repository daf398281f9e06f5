#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// One key of an animation curve: a value at a time, with the slopes the curve leaves and enters it by.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve of keys, kept in time order, evaluated by cubic Hermite segments. Keys added with AddKey get
// smooth tangents: the slope between their neighbours (the slope to the one neighbour at an end), so a
// curve through evenly rising keys is a straight line. Before the first key and after the last the curve
// holds that key's value; a curve without keys is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Adds a key and smooths the tangents of it and its neighbours; answers its index. A key at the time
    // of an existing one is not added (-1).
    int AddKey(float time, float value);
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return int(keys_.size()); }

private:
    void SmoothTangent(size_t index);
    std::vector<Keyframe> keys_;
};

}  // namespace engine
