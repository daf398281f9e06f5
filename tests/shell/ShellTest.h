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

// A clean engine plus the shell's process-wide state back at its start-up values, with the log captured.
class ShellTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Clear();
        RegisterShellServices();
        engine::Log::StartCapture();
    }
    void TearDown() override {
        Clear();
        EngineTest::TearDown();
    }

private:
    static void Clear() {
        VykTimer::ResetStatics();
        VykInput::ResetStatics();
        LocStrings::ResetStatics();
        LocalizationPackage::SetSource(nullptr);
        engine::Input::SetPointerOverUiQuery(nullptr);
        engine::Resources::ClearOverrides();
    }
};
