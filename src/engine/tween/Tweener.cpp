/*
 * Keeps a list of tween records and advances the running ones once per frame. Add appends a
 * record, and Update walks the list and hands records to Step, which uses up the delay, captures
 * start values, applies the eased fraction and then ends or wraps the pass. Ending or stopping
 * marks a record dead; Compact erases the dead ones, but not while Update is walking the list, so
 * callbacks can add and stop tweens in the middle of a pass.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

Ref<Tweener>& InstanceRef() {
    static Ref<Tweener> instance;
    return instance;
}

}  // namespace

// delayLeft runs down before elapsed starts to grow; elapsed is the time within the current pass,
// wrapped for loops. Once set, dead is not cleared again.
struct Tweener::Record {
    TweenId id = 0;
    TweenKind kind = TweenKind::Value;
    Ref<Object> owner;
    TweenOptions options;
    Steps steps;
    int createdFrame = 0;
    double delayLeft = 0;
    double elapsed = 0;
    bool started = false;
    bool paused = false;
    bool backwards = false;  // the return pass of a ping-pong
    bool dead = false;
};

Tweener& Tweener::Instance() {
    if (Tweener* existing = Existing()) return *existing;
    Object* host = Object::Create("Tweener");
    Object::DontDestroyOnLoad(host);
    Tweener* tweener = host->AddComponent<Tweener>();
    InstanceRef() = tweener;
    return *tweener;
}

Tweener* Tweener::Existing() {
    Tweener* t = InstanceRef().get();
    // One waiting to be destroyed counts as none, so Instance makes a new tweener instead of
    // adding to it.
    return t && !t->destroyPending() ? t : nullptr;
}

TweenId Tweener::Add(Object& owner, TweenKind kind, TweenOptions options, Steps steps) {
    auto record = std::make_unique<Record>();
    record->id = nextId_++;
    record->kind = kind;
    record->owner = &owner;
    // A negative or NaN delay becomes 0. This must come before options is moved from below.
    record->delayLeft = options.delay > 0 ? options.delay : 0.0;
    record->options = std::move(options);
    record->steps = std::move(steps);
    record->createdFrame = Time::frameCount();
    TweenId id = record->id;
    records_.push_back(std::move(record));
    return id;
}

void Tweener::Update() {
    ticking_ = true;
    // Tweens added by callbacks during this pass are left for the next frame.
    const size_t count = records_.size();
    const int frame = Time::frameCount();
    for (size_t i = 0; i < count; ++i) {
        Record& r = *records_[i];  // records are heap-held: adding more never moves this one
        if (r.dead) continue;
        Object* owner = r.owner.get();
        if (!owner || owner->isDestroyPending()) {
            r.dead = true;
            continue;
        }
        if (r.paused || r.createdFrame == frame || !owner->activeInHierarchy()) continue;
        Step(r, r.options.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    ticking_ = false;
    Compact();
}

void Tweener::Step(Record& r, double dt) {
    if (r.delayLeft > 0) {
        r.delayLeft -= dt;
        if (r.delayLeft > 0) return;
        // With 0.05 left and a step of 0.08, delayLeft is now -0.03 and 0.03 goes to the tween.
        dt = -r.delayLeft;  // the part of the step after the delay ran out
        r.delayLeft = 0;
    }
    if (!r.started) {
        r.started = true;
        if (r.steps.begin) r.steps.begin(*r.owner.get());
        // begin may have stopped this tween or destroyed its owner, which is dereferenced again
        // below.
        if (r.dead || !r.owner) {
            r.dead = true;
            return;
        }
    }
    r.elapsed += dt;
    const double duration = r.options.time > 0 ? r.options.time : 0.0;  // also NaN
    bool finished = false;
    if (duration <= 0 || r.elapsed >= duration) {
        // A zero duration ends even a looping tween, which keeps 0 out of the fmod and the
        // division below.
        if (r.options.loop == LoopType::None || duration <= 0) {
            finished = true;
        } else {
            // Overshoot carries over: at 1.25 of a 1 second pass, 0.25 remains, and a ping-pong
            // turning back shows 0.75.
            r.elapsed = std::fmod(r.elapsed, duration);
            if (r.options.loop == LoopType::PingPong) r.backwards = !r.backwards;
        }
    }
    float linear = finished ? 1.0f : float(r.elapsed / duration);
    if (r.backwards) linear = 1.0f - linear;
    if (r.steps.apply) r.steps.apply(*r.owner.get(), Easing::Evaluate(r.options.ease, linear), linear);
    // A callback may have stopped this tween or destroyed its owner: then it ends without completion.
    if (r.dead || !r.owner) {
        r.dead = true;
        return;
    }
    if (finished) {
        // Set before the completion runs, so that callback no longer finds this tween in IsRunning
        // or Count.
        r.dead = true;
        if (r.options.onComplete) r.options.onComplete();
    }
}

template <class Pred>
int Tweener::StopWhere(Pred pred) {
    int stopped = 0;
    for (auto& r : records_)
        if (!r->dead && pred(*r)) {
            r->dead = true;
            ++stopped;
        }
    // During Update, Step still holds a reference to its record, so erasing waits for the end of
    // the pass.
    if (!ticking_) Compact();
    return stopped;
}

void Tweener::Compact() {
    records_.erase(std::remove_if(records_.begin(), records_.end(), [](const auto& r) { return r->dead; }),
                   records_.end());
}

void Tweener::Stop(TweenId id) {
    StopWhere([id](const Record& r) { return r.id == id; });
}

int Tweener::Stop(const Object& owner) {
    return StopWhere([&](const Record& r) { return r.owner.get() == &owner; });
}

int Tweener::Stop(const Object& owner, TweenKind kind) {
    return StopWhere([&](const Record& r) { return r.kind == kind && r.owner.get() == &owner; });
}

int Tweener::StopByName(const std::string& name) {
    return StopWhere([&](const Record& r) { return r.options.name == name; });
}

void Tweener::StopAll() {
    StopWhere([](const Record&) { return true; });
}

// Marks only tweens already added; one added later runs unpaused.
void Tweener::Pause(const Object& owner) {
    for (auto& r : records_)
        if (r->owner.get() == &owner) r->paused = true;
}

void Tweener::Resume(const Object& owner) {
    for (auto& r : records_)
        if (r->owner.get() == &owner) r->paused = false;
}

bool Tweener::IsRunning(TweenId id) const {
    return std::any_of(records_.begin(), records_.end(),
                       [id](const auto& r) { return r->id == id && !r->dead && r->owner; });
}

int Tweener::Count(const Object& owner) const {
    return int(std::count_if(records_.begin(), records_.end(),
                             [&](const auto& r) { return !r->dead && r->owner.get() == &owner; }));
}

int Tweener::count() const {
    return int(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !r->dead && r->owner; }));
}

namespace {
const ResetRegistration kReset{"Tweener", ResetScope::Process, [] { InstanceRef().reset(); }};
}  // namespace

}  // namespace engine
