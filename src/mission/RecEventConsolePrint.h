#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

// A line of debug text, logged with its playback time when playback reaches it.
class RecEventConsolePrint : public RecEvent {
public:
    explicit RecEventConsolePrint(std::string printMe);
    std::string printMe;
};
