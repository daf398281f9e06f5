#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Object;

// Runs every tween of the process. One Tweener exists, made on first use on an object kept across scene
// loads; Tween (Tween.h) is the friendlier front door.
//
// Each tween belongs to an owner object: it stops when the owner is destroyed, waits while the owner is
// inactive, and is what Stop/Pause/Resume select by. A tween made during a frame takes its first step in the
// next frame, so its timing does not depend on where its maker runs in the frame: a one-second tween made
// in frame N lands in frame N + 60 at 60 frames a second.
class Tweener : public Component {
public:
    // The tweener, created on first use.
    static Tweener& Instance();
    // The tweener if one exists (stopping and pausing need none made).
    static Tweener* Existing();

    // What a tween does to its owner: `begin` when its first step runs (after the delay), to capture start
    // values; `apply` at every step with the eased and the plain fraction of the pass.
    struct Steps {
        std::function<void(Object& owner)> begin;
        std::function<void(Object& owner, float eased, float linear)> apply;
    };
    TweenId Add(Object& owner, TweenKind kind, TweenOptions options, Steps steps);

    void Stop(TweenId id);
    // Stops the owner's tweens (of one kind); returns how many were stopped. No completion is reported.
    int Stop(const Object& owner);
    int Stop(const Object& owner, TweenKind kind);
    int StopByName(const std::string& name);
    void StopAll();
    // A paused tween keeps its place and delay until resumed.
    void Pause(const Object& owner);
    void Resume(const Object& owner);

    bool IsRunning(TweenId id) const;
    int Count(const Object& owner) const;
    int count() const;

protected:
    void Update() override;

private:
    struct Record;
    void Step(Record& record, double dt);
    template <class Pred>
    int StopWhere(Pred pred);
    void Compact();

    std::vector<std::unique_ptr<Record>> records_;
    TweenId nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace engine
