#pragma once
#include <string>
#include <vector>

// One task of a training scenario: what the player is asked to do and which options he may use. The
// base task is never complete; a scenario's own tasks say when theirs are.
class TrainingTask {
public:
    virtual ~TrainingTask() = default;

    std::string goalDescription;
    std::vector<std::string> allowedOptions;

    virtual bool isTaskComplete() const { return false; }
};
