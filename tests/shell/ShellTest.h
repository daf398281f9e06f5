#pragma once
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "shell/LocStrings.h"
#include "shell/LocalizationPackage.h"
#include "shell/ShellServices.h"
#include "shell/VykInput.h"
#include "shell/VykTimer.h"
#include "support/EngineFixture.h"

// A clean process with the shell's services registered and the log captured.
class ShellTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterShellServices();
        engine::Log::StartCapture();
    }
};
