#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "planning/TrainingTask.h"

// A list of training tasks run twice: once as a guided pass, then on its own; complete after the
// second pass's last task.
class TrainingScenario : public engine::Component {
public:
    std::vector<std::shared_ptr<TrainingTask>> tasks;
    int32_t taskIndex = 0;
    bool isGuidePhase = true;
    bool isComplete = false;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TrainingScenario>(*this);
    }

    // The task being worked on; none when the list is empty.
    virtual TrainingTask* currTask() const;
    // Advances past a completed task; true once the scenario has just completed.
    bool executingScenario();
    void startNewTask() {}

protected:
    void Start() override;
    void Update() override;
};
