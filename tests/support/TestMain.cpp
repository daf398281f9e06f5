#include <gtest/gtest.h>

#include "engine/log/Log.h"

// Tests keep stderr quiet; failures print what they need themselves.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::Log::SetEchoToStderr(std::getenv("STACKUP_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
