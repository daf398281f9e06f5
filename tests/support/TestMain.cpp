#include <gtest/gtest.h>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"

namespace {

// Every test starts from the process's start-up state, fixture or not, in whatever order the tests run.
class ResetBeforeEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::ResetRegistry::ResetAll(); }
};

}  // namespace

// Tests keep stderr quiet; failures print what they need themselves.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::Log::SetEchoToStderr(std::getenv("STACKUP_TEST_LOG") != nullptr);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return RUN_ALL_TESTS();
}
