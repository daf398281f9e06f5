#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "engine/render/Materials.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

// A clean process (the headless 1280x720 screen, no loaded materials, default lighting) plus a fixed
// random seed and a fresh log capture.
class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Random::Cosmetic().InitState(1234);
        engine::Log::StartCapture();
    }
};

inline ::testing::AssertionResult Near(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-3f) {
    if (engine::Vector3::Distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not within "
                                         << tolerance << " of (" << b.x << ", " << b.y << ", " << b.z << ")";
}
