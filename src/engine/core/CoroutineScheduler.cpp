/*
 * Runs component coroutines and delayed calls from one static State. Start registers a coroutine
 * and runs it at once to its first wait; later RunFrameWaits resumes those whose wait is met, and
 * Finish passes control to a waiting parent. Stopping only marks an entry finished, and Compact
 * erases marked entries when no body is being resumed, so a body may start or stop coroutines
 * while the list is being walked. Delayed calls follow the same mark-then-erase scheme in
 * RunInvokes.
 */
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Owns the coroutine frame behind `handle`, which is emptied once the frame is destroyed.
struct Entry {
    CoroutineId id = 0;
    Ref<Component> owner;
    Coroutine::Handle handle;
    CoroutineId parent = 0;
    int waitSetFrame = 0;  // frame in which the current wait began
    bool finished = false;
    bool running = false;  // inside resume(): its frame may only be destroyed once resume() returns
};

struct Invocation {
    Ref<Component> owner;
    std::string method;
    double at = 0;
    bool cancelled = false;
};

struct State {
    // Held by pointer so that an Entry stays in place when a nested start makes the vector grow;
    // Resume keeps a reference across the body's run.
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<Invocation> invokes;
    CoroutineId nextId = 1;
    CoroutineId current = 0;  // the coroutine being resumed, for nested starts
    int depth = 0;
};

State& S() {
    static State state;
    return state;
}

// Finished entries are skipped, so a stopped coroutine counts as gone even before Compact erases
// it.
Entry* FindEntry(CoroutineId id) {
    for (auto& e : S().entries)
        if (e->id == id && !e->finished) return e.get();
    return nullptr;
}

// The component's enabled flag plays no part: disabling it leaves its coroutines running.
bool OwnerAlive(const Entry& e) {
    Component* c = e.owner.get();
    return c && !c->destroyPending() && c->gameObject() && c->gameObject()->activeInHierarchy();
}

void Kill(Entry& e) {
    if (e.finished) return;
    e.finished = true;
    // A body that stops itself is still executing, and destroying its frame now would be undefined
    // behaviour. Resume destroys it after the body suspends.
    if (e.running) return;
    if (e.handle) e.handle.destroy();
    e.handle = {};
}

// Converts a freshly set wait into absolute form and remembers when it began.
void ArmWait(Entry& e) {
    CoroutineWait& w = e.handle.promise().wait;
    if (w.kind == CoroutineWait::Kind::ScaledSeconds) w.until += Time::timeAsDouble();
    if (w.kind == CoroutineWait::Kind::RealSeconds) w.until += Time::realtimeAsDouble();
    e.waitSetFrame = Time::frameCount();
}

void Resume(Entry& e);

// A coroutine ended by an exception: say whose it was and why, so a stalled sequence (a loading screen
// waiting on it) is never silent. A parent waiting for it continues as after a normal end.
void ReportFailure(const Entry& e, const std::exception_ptr& error) {
    const Component* owner = e.owner.get();
    std::string whose = owner ? ComponentRegistry::Describe(*owner) : "a destroyed component";
    Log::Error("coroutine of " + whose + " ended by an exception: " + DescribeException(error));
}

// Called once the body has reached its end, normally or by an exception.
void Finish(Entry& e) {
    CoroutineId id = e.id;
    Kill(e);
    // A parent waiting for this child continues at once.
    for (auto& other : S().entries) {
        if (other->finished || !other->handle) continue;
        CoroutineWait& w = other->handle.promise().wait;
        if (w.kind == CoroutineWait::Kind::Child && w.child == id) {
            if (OwnerAlive(*other)) {
                Resume(*other);
            } else {
                Kill(*other);
            }
            // Resuming the parent may have added entries and invalidated this loop's iterators, so
            // the walk must not go on.
            break;
        }
    }
}

void Resume(Entry& e) {
    State& s = S();
    // Resumes nest when a body starts another coroutine; the outer one must become current again
    // afterwards.
    CoroutineId saved = s.current;
    s.current = e.id;
    ++s.depth;
    // Drops the old wait, so that a body suspending without setting a new one is simply resumed on
    // a later frame.
    e.handle.promise().wait = CoroutineWait{};
    e.running = true;
    e.handle.resume();
    e.running = false;
    // An exception also leaves the coroutine done, so after the report it goes through Finish like
    // a normal end.
    if (std::exception_ptr error = std::exchange(e.handle.promise().error, nullptr)) ReportFailure(e, error);
    --s.depth;
    s.current = saved;
    if (e.finished) {  // stopped from inside its own body
        e.handle.destroy();
        e.handle = {};
        return;
    }
    if (e.handle.done()) {
        Finish(e);
    } else {
        ArmWait(e);
    }
}

bool WaitMet(const Entry& e) {
    const CoroutineWait& w = e.handle.promise().wait;
    int frame = Time::frameCount();
    switch (w.kind) {
        case CoroutineWait::Kind::None:
        case CoroutineWait::Kind::NextFrame:
            // A wait begun in frame 10 is met in frame 11 at the earliest.
            return frame > e.waitSetFrame;
        case CoroutineWait::Kind::ScaledSeconds:
            // Timed waits have no frame test: a zero-second wait begun earlier in a frame can end
            // in that same frame.
            return Time::timeAsDouble() >= w.until;
        case CoroutineWait::Kind::RealSeconds:
            return Time::realtimeAsDouble() >= w.until;
        case CoroutineWait::Kind::While:
            // The frame test comes first, so the condition is not evaluated in the frame the wait
            // began. An empty condition ends the wait on the next frame, here and for Until.
            return frame > e.waitSetFrame && !(w.condition && w.condition());
        case CoroutineWait::Kind::Until:
            return frame > e.waitSetFrame && (!w.condition || w.condition());
        case CoroutineWait::Kind::Child:
            // Polling does not end this wait; Finish resumes the parent directly.
            return false;
    }
    return false;
}

void Compact() {
    State& s = S();
    // Erasing during a resume would free entries that callers further up the stack still use.
    if (s.depth > 0) return;
    auto& v = s.entries;
    v.erase(std::remove_if(v.begin(), v.end(), [](const auto& e) { return e->finished; }), v.end());
}

template <class Pred>
void ResumeWhere(Pred pred) {
    State& s = S();
    // Entries started during this pass are not resumed again in it.
    size_t count = s.entries.size();
    // With three entries at the start, a fourth added by a body waits for the next pass. The
    // second bound covers a list that has shrunk meanwhile.
    for (size_t i = 0; i < count && i < s.entries.size(); ++i) {
        Entry* e = s.entries[i].get();
        if (e->finished) continue;
        if (!OwnerAlive(*e)) {
            Kill(*e);
            continue;
        }
        if (pred(*e)) Resume(*e);
    }
    Compact();
}

}  // namespace

void Coroutine::ChildAwaiter::await_suspend(Handle parent) {
    State& s = S();
    // The awaiting coroutine is the one being resumed, hence the current one.
    Entry* parentEntry = FindEntry(s.current);
    if (!parentEntry || parentEntry->handle != parent) {
        Log::Error("a coroutine was awaited outside a running component coroutine");
        // The awaiter took the frame over from its Coroutine object, so nothing else would free
        // it.
        child.destroy();
        parent.promise().wait = CoroutineWait{};
        return;
    }
    CoroutineWait w;
    w.kind = CoroutineWait::Kind::Child;
    Component* owner = parentEntry->owner.get();
    CoroutineId parentId = parentEntry->id;
    // Runs the child up to its first wait while the parent is not yet marked as waiting. If the
    // child ends right here, Finish finds no parent to resume, which is why the wait is turned
    // into NextFrame below.
    CoroutineId childId = CoroutineScheduler::Start(owner, child, parentId);
    w.child = childId;
    // A child that ended before its first wait lets the parent go on next frame.
    if (childId == 0 || !CoroutineScheduler::IsRunning(childId)) w.kind = CoroutineWait::Kind::NextFrame;
    parent.promise().wait = std::move(w);
}

// Takes ownership of the frame, even when the start is refused: Kill then destroys it. Ids begin
// at 1, leaving 0 to mean that nothing was started.
CoroutineId CoroutineScheduler::Start(Component* owner, Coroutine::Handle handle, CoroutineId parent) {
    if (!handle) return 0;
    State& s = S();
    auto entry = std::make_unique<Entry>();
    entry->id = s.nextId++;
    entry->owner = owner;
    entry->handle = handle;
    entry->parent = parent;
    Entry* raw = entry.get();
    s.entries.push_back(std::move(entry));
    if (!OwnerAlive(*raw)) {
        Log::Warning("coroutine not started: its object is inactive or destroyed");
        Kill(*raw);
        Compact();
        return 0;
    }
    // Copied first, so the entry is not read again after the body has run.
    CoroutineId id = raw->id;
    Resume(*raw);
    return id;
}

void CoroutineScheduler::Stop(CoroutineId id) {
    if (Entry* e = FindEntry(id)) Kill(*e);
    Compact();
}

void CoroutineScheduler::StopAll(const Component* owner) {
    for (auto& e : S().entries)
        if (!e->finished && e->owner.get() == owner) Kill(*e);
    Compact();
}

bool CoroutineScheduler::IsRunning(CoroutineId id) {
    return FindEntry(id) != nullptr;
}

size_t CoroutineScheduler::Count() {
    size_t n = 0;
    // Finished entries may still be in the list, so its size would count too many.
    for (auto& e : S().entries) n += e->finished ? 0 : 1;
    return n;
}

void CoroutineScheduler::RunFrameWaits() {
    ResumeWhere([](const Entry& e) { return WaitMet(e); });
}

void CoroutineScheduler::AddInvoke(Component* owner, const std::string& method, double atTime) {
    S().invokes.push_back(Invocation{Ref<Component>(owner), method, atTime, false});
}

void CoroutineScheduler::CancelInvokes(const Component* owner, const std::string* method) {
    // Only marked, because a call made by RunInvokes may cancel others while that loop is walking
    // the list.
    for (auto& inv : S().invokes)
        if (inv.owner.get() == owner && (!method || inv.method == *method)) inv.cancelled = true;
}

bool CoroutineScheduler::HasInvoke(const Component* owner, const std::string& method) {
    for (auto& inv : S().invokes)
        if (!inv.cancelled && inv.owner.get() == owner && inv.method == method) return true;
    return false;
}

void CoroutineScheduler::RunInvokes() {
    State& s = S();
    double now = Time::timeAsDouble();
    // Calls may add or cancel invocations: walk by index over the ones present now.
    size_t count = s.invokes.size();
    for (size_t i = 0; i < count; ++i) {
        Invocation& inv = s.invokes[i];
        // Due calls run in the order they were added, not by due time: at 5.0, a call due at 4.9
        // that was added first runs before one due at 4.2.
        if (inv.cancelled || inv.at > now) continue;
        Component* c = inv.owner.get();
        if (!c || c->destroyPending()) {
            inv.cancelled = true;
            continue;
        }
        // The call may add invocations and reallocate the vector, leaving `inv` dangling, so the
        // name is copied and `inv` is not used after the call.
        std::string method = inv.method;
        // Marked before the call, so IsInvoking is already false inside it and the method can
        // schedule itself again.
        inv.cancelled = true;
        try {
            if (!Messages::Call(*c, method, nullptr))
                Log::Warning("Invoke: " + method + " is not a named operation of this component");
        } catch (...) {
            Log::Error("Invoke of " + method + " on " + ComponentRegistry::Describe(*c) +
                       " ended by an exception: " + DescribeException(std::current_exception()));
        }
    }
    auto& v = s.invokes;
    v.erase(std::remove_if(v.begin(), v.end(), [](const Invocation& inv) { return inv.cancelled; }), v.end());
}

void CoroutineScheduler::Clear() {
    State& s = S();
    // Handles do not own their frames, so clearing the list alone would leak them. nextId is kept,
    // so an old id cannot match a later coroutine.
    for (auto& e : s.entries) Kill(*e);
    s.entries.clear();
    s.invokes.clear();
}

}  // namespace engine
