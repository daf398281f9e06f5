/*
 * Checks the easing curves by themselves and then tweens as the Tweener steps them frame by frame.
 * The fixture runs 60 frames to the second, so a one-second tween takes 60 steps and most
 * expectations are frame counts turned into fractions. Tweens belong to an object: stopping,
 * pausing, deactivating or destroying that object decides what happens to them. Callbacks record
 * into local variables, which the tests compare after RunFrames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "support/EngineFixture.h"

using engine::Ease;
using engine::Easing;
using engine::LoopType;
using engine::Object;
using engine::Tween;
using engine::TweenKind;
using engine::Vector3;

namespace {

struct EaseCase {
    Ease ease;
    float atHalf;
};

TEST(EasingTest, CurvesAtZeroHalfAndOne) {
    // Expected values follow from the formulas: EaseOutQuint gives 1 - 0.5^5 = 0.96875, and
    // EaseInSine gives 1 - cos(45 degrees) = 0.29289. A plain 1 - 2^(-10t) would end at 0.99902,
    // so EaseOutExpo is divided by that end value: 0.96875 / 0.99902 = 0.96970 at half, and
    // exactly 1 at the end.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f},
        {Ease::EaseInQuad, 0.25f},
        {Ease::EaseOutQuad, 0.75f},
        {Ease::EaseInOutQuad, 0.5f},
        {Ease::EaseInOutCubic, 0.5f},
        {Ease::EaseInSine, 0.29289322f},
        {Ease::EaseOutSine, 0.70710677f},
        {Ease::EaseInOutSine, 0.5f},
        {Ease::EaseOutExpo, 0.96969697f},
        {Ease::EaseOutQuint, 0.96875f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(std::string(Easing::Name(c.ease)));
        // The ends are compared exactly, because tweens must land on their start and target values
        // without rounding error.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-6f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
        // Out-of-range and NaN fractions are clamped; every curve rises without going back.
        EXPECT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 2.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(c.ease, std::nanf("")), 0.0f);
        // Starting from 0 also rejects a curve that dips below zero at the beginning.
        float last = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            float v = Easing::Evaluate(c.ease, i / 100.0f);
            EXPECT_GE(v, last) << "at " << i;
            EXPECT_LE(v, 1.0f);
            last = v;
        }
        // Name and FromName must be inverses for these curves, or an ease stored by name would
        // come back as another one.
        EXPECT_EQ(Easing::FromName(Easing::Name(c.ease)), c.ease);
    }
    EXPECT_EQ(Easing::kDefault, Ease::EaseOutExpo);
    EXPECT_FALSE(Easing::FromName("easeOutBounce").has_value());
}

class TweenTest : public EngineTest {
protected:
    // Runs frames until `done` holds; returns the number run, or -1 after `limit`.
    static int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
        // The condition is tested after each frame, so the result is the number of the frame on
        // which it first held, and a condition that is already true still costs one frame.
        for (int i = 1; i <= limit; ++i) {
            RunFrames(1);
            if (done()) return i;
        }
        // No expected frame count is negative, so a timeout fails the caller's comparison.
        return -1;
    }
};

TEST_F(TweenTest, ValueTweenReportsEveryStepAndCompletesOnTime) {
    Object* owner = Object::Create("owner");
    std::vector<float> values;
    bool completed = false;
    Tween::ValueTo(*owner, 2.0f, 12.0f,
                   {.time = 1.0f, .ease = Ease::Linear, .onComplete = [&] { completed = true; }},
                   [&](float v) { values.push_back(v); });
    // One second at 1/60 s per frame is 60 frames, with completion on the same frame as the last
    // step.
    EXPECT_EQ(FramesUntil([&] { return completed; }), 60);
    ASSERT_EQ(values.size(), 60u);
    // Index 29 is the 30th step, at 0.5 s: 2 + 0.5 * (12 - 2) = 7.
    EXPECT_NEAR(values[29], 7.0f, 1e-3f);
    EXPECT_EQ(values.back(), 12.0f);
    RunFrames(5);
    // The count must not grow after completion, so the tween is really removed and does not keep
    // repeating its end value.
    EXPECT_EQ(values.size(), 60u);
    EXPECT_EQ(Tween::Count(*owner), 0);
}

TEST_F(TweenTest, ZeroNegativeOrInvalidTimesFinishOnTheFirstStep) {
    Object* owner = Object::Create("owner");
    // A NaN time fails ordinary comparisons such as time <= 0, so it needs its own case beside
    // zero and negative times.
    for (float time : {0.0f, -1.0f, std::nanf("")}) {
        SCOPED_TRACE(time);
        float value = 0;
        bool completed = false;
        Tween::ValueTo(*owner, 0, 5, {.time = time, .onComplete = [&] { completed = true; }},
                       [&](float v) { value = v; });
        RunFrames(1);
        EXPECT_TRUE(completed);
        // The step callback must still get the end value, even though no time was spent on the
        // way.
        EXPECT_EQ(value, 5.0f);
    }
}

TEST_F(TweenTest, ScaledTweensFreezeAtTinyTimeScaleWhileRealTimeOnesRun) {
    Object* owner = Object::Create("owner");
    float scaled = 0, real = 0;
    bool realDone = false;
    Tween::ValueTo(*owner, 0, 1, {.time = 1.0f, .ease = Ease::Linear}, [&](float v) { scaled = v; });
    Tween::ValueTo(
        *owner, 0, 1,
        {.time = 1.0f, .ease = Ease::Linear, .ignoreTimeScale = true, .onComplete = [&] { realDone = true; }},
        [&](float v) { real = v; });
    engine::Time::setTimeScale(0.0001f);
    EXPECT_EQ(FramesUntil([&] { return realDone; }), 60);
    EXPECT_EQ(real, 1.0f);
    // After 60 frames the scaled tween has advanced by only 60 / 60 * 0.0001 = 0.0001 s, so its
    // value is about 0.0001.
    EXPECT_LT(scaled, 0.001f);
    EXPECT_EQ(Tween::Count(*owner), 1);
    engine::Time::setTimeScale(1.0f);
    // Together with the 0.0001 s already gathered, 60 frames at full scale carry the tween past
    // its one second, and the overshoot is cut to exactly 1.
    RunFrames(60);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, DelayHoldsTheFirstStepAndTargetsAreReadWhenItEnds) {
    Object* o = Object::Create("o");
    bool completed = false;
    Tween::MoveTo(*o, {10, 0, 0}, {.time = 0.5f, .delay = 0.5f, .ease = Ease::Linear, .onComplete = [&] {
                                       completed = true;
                                   }});
    // The delay lasts 30 frames. These 20 and the 9 below stay inside it, so the position set
    // between them must survive.
    RunFrames(20);
    EXPECT_EQ(o->transform().position(), Vector3(0, 0, 0));
    o->transform().setPosition({4, 0, 0});  // moved by other code during the delay
    RunFrames(9);
    EXPECT_EQ(o->transform().position(), Vector3(4, 0, 0));
    RunFrames(16);  // 0.25 s into the move
    // Frame 45 is 0.25 s into the 0.5 s move, halfway from 4 to 10, which is 7. A start position
    // read when the tween was made would give 5.
    EXPECT_NEAR(o->transform().position().x, 7.0f, 1e-3f);
    // 30 frames of delay and 30 of movement make 60, of which 45 have run.
    EXPECT_EQ(FramesUntil([&] { return completed; }), 15);
    EXPECT_EQ(o->transform().position(), Vector3(10, 0, 0));
}

TEST_F(TweenTest, LoopsRestartOrRunBackAndNeverComplete) {
    Object* o = Object::Create("o");
    // Starting at -1, outside the range of both tweens, shows that the callbacks ran.
    float loop = -1, pingPong = -1;
    bool completed = false;
    auto done = [&] { completed = true; };
    Tween::ValueTo(*o, 0, 1, {.time = 1.0f, .ease = Ease::Linear, .loop = LoopType::Loop, .onComplete = done},
                   [&](float v) { loop = v; });
    Tween::ValueTo(*o, 0, 1,
                   {.time = 1.0f, .ease = Ease::Linear, .loop = LoopType::PingPong, .onComplete = done},
                   [&](float v) { pingPong = v; });
    RunFrames(75);  // 1.25 s
    EXPECT_NEAR(loop, 0.25f, 1e-3f);
    // The second leg runs from 1 back to 0, so 0.25 s into it the value is 1 - 0.25 = 0.75, while
    // the plain loop has restarted and stands at 0.25.
    EXPECT_NEAR(pingPong, 0.75f, 1e-3f);
    RunFrames(60);  // 2.25 s: the ping-pong is on its way up again
    EXPECT_NEAR(loop, 0.25f, 1e-3f);
    EXPECT_NEAR(pingPong, 0.25f, 1e-3f);
    RunFrames(600);
    EXPECT_FALSE(completed);
    // Looping tweens stay until something stops them or their owner goes away.
    EXPECT_EQ(Tween::Count(*o), 2);
}

TEST_F(TweenTest, StopSelectsByObjectKindIdAndNameWithoutCompletion) {
    Object* a = Object::Create("a");
    Object* b = Object::Create("b");
    int completions = 0;
    auto done = [&] { ++completions; };
    Tween::MoveTo(*a, {1, 0, 0}, {.onComplete = done});
    Tween::ScaleTo(*a, {2, 2, 2}, {.onComplete = done});
    // A null step callback is allowed when only the completion matters.
    engine::TweenId value = Tween::ValueTo(*a, 0, 1, {.onComplete = done}, nullptr);
    Tween::ValueTo(*b, 0, 1, {.name = "fade", .onComplete = done}, nullptr);
    Tween::ValueTo(*b, 0, 1, {.onComplete = done}, nullptr);
    RunFrames(10);
    EXPECT_EQ(Tween::Stop(*a, TweenKind::Scale), 1);
    Tween::Stop(value);
    EXPECT_FALSE(Tween::IsRunning(value));
    // Of the three tweens on a, the scale went by kind and the value by id, which leaves the move.
    EXPECT_EQ(Tween::Count(*a), 1);
    EXPECT_EQ(Tween::StopByName("fade"), 1);
    EXPECT_EQ(Tween::Stop(*a), 1);
    EXPECT_EQ(Tween::Count(*b), 1);
    RunFrames(60);
    EXPECT_EQ(completions, 1);  // only b's unnamed tween ran to its end
    EXPECT_EQ(a->transform().localScale().x, a->transform().localScale().y);
    // Stopping leaves the scale where it was, partway between 1 and 2, and does not jump to the
    // target.
    EXPECT_LT(a->transform().localScale().x, 2.0f);
}

TEST_F(TweenTest, PausedAndInactiveOwnersHoldTheirTweens) {
    Object* paused = Object::Create("paused");
    Object* hidden = Object::Create("hidden");
    float p = 0, h = 0;
    Tween::ValueTo(*paused, 0, 1, {.time = 1.0f, .ease = Ease::Linear}, [&](float v) { p = v; });
    Tween::ValueTo(*hidden, 0, 1, {.time = 1.0f, .ease = Ease::Linear}, [&](float v) { h = v; });
    RunFrames(30);
    Tween::Pause(*paused);
    hidden->SetActive(false);
    // These frames would be more than enough to finish both tweens if elapsed time were still
    // counted.
    RunFrames(100);
    EXPECT_NEAR(p, 0.5f, 1e-3f);
    EXPECT_NEAR(h, 0.5f, 1e-3f);
    Tween::Resume(*paused);
    hidden->SetActive(true);
    // Only the missing 0.5 s is needed, so a held tween continues from where it stopped and does
    // not restart.
    RunFrames(30);
    EXPECT_EQ(p, 1.0f);
    EXPECT_EQ(h, 1.0f);
}

TEST_F(TweenTest, DestroyedOwnersEndTheirTweensSafely) {
    Object* moved = Object::Create("moved");
    Object* owner = Object::Create("owner");
    Object* selfDestroying = Object::Create("self");
    int steps = 0;
    bool completed = false;
    // Default options are enough, because the tween only has to be still running when its target
    // is destroyed ten frames later.
    Tween::MoveTo(*moved, {5, 0, 0}, {});
    Tween::ValueTo(*owner, 0, 1, {.onComplete = [&] { completed = true; }}, [&](float) { ++steps; });
    // A step that destroys its own owner at once must not touch it afterwards.
    Tween::ValueTo(*selfDestroying, 0, 1, {}, [&](float) { Object::DestroyImmediate(selfDestroying); });
    RunFrames(10);
    Object::Destroy(moved);
    Object::DestroyImmediate(owner);
    // Read after the owner is gone, so even a single later step would show.
    int before = steps;
    RunFrames(120);
    EXPECT_EQ(steps, before);
    EXPECT_FALSE(completed);
    // The shared tweener must drop its entries for dead owners as well as stop calling them.
    EXPECT_EQ(engine::Tweener::Instance().count(), 0);
}

TEST_F(TweenTest, CallbacksMayStopAndStartTweens) {
    Object* o = Object::Create("o");
    int restarted = 0;
    float other = 0;
    Tween::ValueTo(*o, 0, 1, {.time = 2.0f, .ease = Ease::Linear}, [&](float v) { other = v; });
    // A completion that stops the owner's tweens and starts a new one, as a slow-down's end does.
    Tween::ValueTo(*o, 0, 1,
                   {.time = 0.5f,
                    .onComplete =
                        [&] {
                            // The stop covers the owner's value tweens, among them the one whose
                            // completion is running now, so the tweener has to cope with its list
                            // changing during a step.
                            Tween::Stop(*o, TweenKind::Value);
                            Tween::MoveTo(*o, {1, 1, 1}, {.time = 0.5f, .onComplete = [&] { ++restarted; }});
                        }},
                   nullptr);
    RunFrames(30);
    // One step of this tween is 1/120, or 0.0083, well above the tolerance. So it took its 30th
    // step before the completion stopped it.
    EXPECT_NEAR(other, 0.25f, 1e-3f);
    // Only the move started inside the callback is left.
    EXPECT_EQ(Tween::Count(*o), 1);
    RunFrames(60);
    EXPECT_NEAR(other, 0.25f, 1e-3f);
    EXPECT_EQ(restarted, 1);
    EXPECT_EQ(o->transform().position(), Vector3(1, 1, 1));
}

// Starts one tween from its first Update and notes the frames on which the tween began and
// completed. The tween is owned by the component's own object, so the captured this is not used
// after that object is destroyed.
class TweenStarter : public engine::Component {
public:
    int startFrame = 0;
    int doneFrame = 0;

protected:
    void Update() override {
        // Zero doubles as the mark for not started, which works because the first frame is
        // numbered 1.
        if (startFrame) return;
        startFrame = engine::Time::frameCount();
        Tween::ValueTo(*gameObject(), 0, 1,
                       {.time = 1.0f, .onComplete = [this] { doneFrame = engine::Time::frameCount(); }},
                       nullptr);
    }
};

TEST_F(TweenTest, TweenMadeDuringAFrameTakesItsFirstStepInTheNext) {
    // One maker updates before the tweener and one after it (kept objects update after the scene's, in
    // the order they were kept).
    auto* before = Object::Create("before")->AddComponent<TweenStarter>();
    // This call has to come before lateHost is kept, or the tweener would no longer sit between
    // the two starters in the update order.
    engine::Tweener::Instance();
    Object* lateHost = Object::Create("after");
    Object::DontDestroyOnLoad(lateHost);
    auto* after = lateHost->AddComponent<TweenStarter>();
    RunFrames(70);
    EXPECT_EQ(before->startFrame, 1);
    EXPECT_EQ(after->startFrame, 1);
    // Begun in frame 1, the 60 steps fall in frames 2 to 61. If a tween could step in the frame
    // that made it, the starter ahead of the tweener would finish one frame early.
    EXPECT_EQ(before->doneFrame, 61);
    EXPECT_EQ(after->doneFrame, 61);
}

TEST_F(TweenTest, TransformTweensLandOnTheirTargets) {
    Object* parent = Object::Create("parent");
    // The offset separates local from world space: the child's local moves must leave its world x
    // at 100.
    parent->transform().setPosition({100, 0, 0});
    Object* child = Object::Create("child", parent);
    Object* spinner = Object::Create("spinner");
    Tween::MoveTo(*child, {0, 3, 0}, {.time = 0.3f, .ease = Ease::EaseOutQuad, .isLocal = true});
    Tween::RotateTo(*child, Vector3{0, 90, 0}, {.time = 0.3f, .ease = Ease::EaseOutQuint, .isLocal = true});
    Tween::ScaleTo(*child, {0, 0, 0}, {.time = 0.3f, .ease = Ease::EaseInSine});
    // The amount is in full turns, so 0.5 about y is 180 degrees and turns forward from +z to -z.
    Tween::RotateBy(*spinner, {0, 0.5f, 0}, {.time = 0.5f, .ease = Ease::Linear});
    RunFrames(9);  // 0.15 s: the door-like turn is well past halfway under its quintic ease-out
    // Nine of 18 frames is half the time, where the quintic ease-out has covered 0.96875 of the
    // turn, about 87 degrees.
    EXPECT_GT(child->transform().localEulerAngles().y, 80.0f);
    RunFrames(30);
    EXPECT_EQ(child->transform().localPosition(), Vector3(0, 3, 0));
    EXPECT_NEAR(child->transform().position().x, 100.0f, 1e-4f);
    EXPECT_NEAR(child->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(child->transform().localScale(), Vector3(0, 0, 0));
    Vector3 forward = spinner->transform().forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-5f);
    EXPECT_NEAR(forward.x, 0.0f, 1e-5f);
}

TEST_F(TweenTest, ShakeStaysWithinItsAmountAndEndsWhereItStarted) {
    Object* o = Object::Create("o");
    o->transform().setLocalPosition({1, 2, 3});
    bool done = false;
    // The zero z amount must leave that axis exactly unchanged, hence the exact comparison in the
    // loop.
    Tween::ShakePosition(*o, {0.06f, 0.06f, 0},
                         {.time = 0.3f, .isLocal = true, .onComplete = [&] { done = true; }});
    bool moved = false;
    // The shake lasts 18 frames, so 17 of them look at it while it is still moving.
    for (int i = 0; i < 17; ++i) {
        RunFrames(1);
        Vector3 d = o->transform().localPosition() - Vector3{1, 2, 3};
        EXPECT_LE(std::fabs(d.x), 0.06f + 1e-6f);
        EXPECT_LE(std::fabs(d.y), 0.06f + 1e-6f);
        EXPECT_EQ(d.z, 0.0f);
        moved = moved || d.x != 0;
    }
    EXPECT_TRUE(moved);
    RunFrames(2);
    EXPECT_TRUE(done);
    // The end must be the exact starting position, or repeated shakes would let the object drift.
    EXPECT_EQ(o->transform().localPosition(), Vector3(1, 2, 3));
}

TEST_F(TweenTest, PerFrameStepsCloseInOnTheTarget) {
    Object* o = Object::Create("o");
    Object* frozen = Object::Create("frozen");
    engine::Time::setTimeScale(0.0001f);
    const Vector3 target{20, 0, -10};
    for (int i = 0; i < 30; ++i) {  // half of the step time
        RunFrames(1);
        // MoveUpdate starts no lasting tween: each call moves the object one step closer, so it
        // has to be called in every frame.
        Tween::MoveUpdate(*o, target, {.time = 1.0f, .ignoreTimeScale = true});
        Tween::MoveUpdate(*frozen, target, {.time = 1.0f});
        Tween::RotateUpdate(*o, {0, 90, 0}, {.time = 1.0f, .ignoreTimeScale = true});
        Tween::ScaleUpdate(*o, {3, 3, 3}, {.time = 1.0f, .ignoreTimeScale = true});
    }
    const float distance = Vector3::Distance({}, target);
    float remaining = Vector3::Distance(o->transform().position(), target);
    // The distance is the square root of 500, about 22.36, so at most 0.0226 may be left after
    // half the step time. It must still be above zero, because the approach slows down as it gets
    // near.
    EXPECT_LT(remaining, distance * 1.01e-3f);
    EXPECT_GT(remaining, 0.0f);
    EXPECT_NEAR(o->transform().eulerAngles().y, 90.0f, 0.1f);
    EXPECT_NEAR(o->transform().localScale().x, 3.0f, 0.01f);
    // Without ignoreTimeScale the step follows game time, which has nearly stopped, so this object
    // has hardly left the origin.
    EXPECT_LT(frozen->transform().position().magnitude(), distance * 1e-3f);
    // A zero time jumps straight to the target, even at the tiny time scale.
    Tween::MoveUpdate(*frozen, target, {.time = 0.0f});
    EXPECT_EQ(frozen->transform().position(), target);
}

TEST_F(TweenTest, TweenerOutlivesSceneLoadsButTweensDieWithTheirOwners) {
    Object* kept = Object::Create("kept");
    Object::DontDestroyOnLoad(kept);
    Object* sceneObject = Object::Create("sceneObject");
    float k = 0;
    int sceneSteps = 0;
    Tween::ValueTo(*kept, 0, 1, {.time = 1.0f, .ease = Ease::Linear}, [&](float v) { k = v; });
    Tween::ValueTo(*sceneObject, 0, 1, {}, [&](float) { ++sceneSteps; });
    // The address is kept so that the last check can tell the same tweener from one rebuilt after
    // the scene change.
    engine::Tweener* tweener = &engine::Tweener::Instance();
    RunFrames(30);
    engine::World::ResetActiveScene("next");
    int before = sceneSteps;
    RunFrames(30);
    EXPECT_EQ(sceneSteps, before);
    // 30 frames on each side of the scene change add up to the full second, so the kept object's
    // tween lost no step.
    EXPECT_EQ(k, 1.0f);
    EXPECT_EQ(&engine::Tweener::Instance(), tweener);
}

}  // namespace
