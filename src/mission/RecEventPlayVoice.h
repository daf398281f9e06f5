#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

// A voice line to play, at a volume, after a delay in seconds.
class RecEventPlayVoice : public RecEvent {
public:
    const char* kind() const override { return "RecEventPlayVoice"; }
    RecEventPlayVoice(std::string voiceToPlay, float volume, float delay);
    void execute() override;
    std::string voiceToPlay;
    float volume = 1.0f;
    float delay = 0.0f;
};
