#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

// A line of debug text, logged with its playback time when playback reaches it.
class RecEventConsolePrint : public RecEvent {
public:
    const char* kind() const override { return "RecEventConsolePrint"; }
    explicit RecEventConsolePrint(std::string printMe);
    void execute() override;
    std::string printMe;
};
