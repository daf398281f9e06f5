#include "planning/TrainingScenario.h"

void TrainingScenario::Start() {
    taskIndex = 0;
    isGuidePhase = true;
    isComplete = false;
}

void TrainingScenario::Update() {
    if (!isComplete) executingScenario();
}

TrainingTask* TrainingScenario::currTask() const {
    if (taskIndex < 0 || size_t(taskIndex) >= tasks.size()) return nullptr;
    return tasks[size_t(taskIndex)].get();
}

bool TrainingScenario::executingScenario() {
    // An empty list has nothing to do: it counts as complete rather than reading past its end.
    if (tasks.empty()) {
        isComplete = true;
        return true;
    }
    TrainingTask* task = currTask();
    if (!task || !task->isTaskComplete()) return false;
    ++taskIndex;
    if (size_t(taskIndex) < tasks.size()) return false;
    if (isGuidePhase) {
        isGuidePhase = false;
        taskIndex = 0;
        return false;
    }
    isComplete = true;
    return true;
}
