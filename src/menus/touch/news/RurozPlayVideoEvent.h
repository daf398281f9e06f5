#pragma once
#include <string>

#include "engine/core/Component.h"

// A button that plays the clip "Video/" + `videoId` full screen on black, cancellable by input.
class RurozPlayVideoEvent : public engine::Component {
public:
    std::string videoId;
    void OnClick();

protected:
    void Awake() override;
};
