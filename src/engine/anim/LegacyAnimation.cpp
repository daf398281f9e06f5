/*
 * Keeps the name of the playing clip and its elapsed time; a refused Play leaves the current clip
 * running.
 */
#include "engine/anim/LegacyAnimation.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

bool LegacyAnimation::Play(const std::string& clip) {
    if (std::find(clips.begin(), clips.end(), clip) == clips.end()) {
        Log::Warning("the model has no clip \"" + clip + "\" to play");
        return false;
    }
    playing_ = clip;
    // Playing the current clip again also restarts it.
    clipTime_ = 0;
    return true;
}

void LegacyAnimation::Update() {
    // The time is not wrapped here at the clip's end.
    if (!playing_.empty()) clipTime_ += Time::deltaTime();
}

}  // namespace engine
