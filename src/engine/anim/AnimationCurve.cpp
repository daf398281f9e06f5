/*
 * Interpolates between keys with cubic segments. The constructor sorts the keys and AddKey inserts
 * at the right place, which the binary searches rely on. Keys given to the constructor keep their
 * tangents, while AddKey recalculates those around the new key.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(float time, float value) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == time) return -1;
    const size_t index = size_t(at - keys_.begin());
    keys_.insert(at, Keyframe{time, value, 0, 0});
    // Inserting at index 2 of what are then five keys smooths 1, 2 and 3. This overwrites tangents
    // the neighbours were given.
    for (size_t i = index == 0 ? 0 : index - 1; i <= std::min(index + 1, keys_.size() - 1); ++i)
        SmoothTangent(i);
    return int(index);
}

void AnimationCurve::SmoothTangent(size_t i) {
    if (keys_.size() < 2) return;
    // At either end the key stands in for its missing neighbour.
    const Keyframe& before = keys_[i == 0 ? 0 : i - 1];
    const Keyframe& after = keys_[std::min(i + 1, keys_.size() - 1)];
    const float span = after.time - before.time;
    const float slope = span > 0 ? (after.value - before.value) / span : 0;
    keys_[i].inTangent = keys_[i].outTangent = slope;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The end tests above leave a time strictly between the first and last key, so `next` has a
    // predecessor and the span is above 0.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float u = (time - a.time) / span;
    const float u2 = u * u, u3 = u2 * u;
    // Tangents are slopes per unit of time, so the span scales them to u's range of 0 to 1. At u =
    // 0.5 the values weigh 0.5 each and the tangents 0.125 and -0.125 times the span.
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outTangent +
           (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * span * b.inTangent;
}

}  // namespace engine
