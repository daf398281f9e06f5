#pragma once
#include <string>

#include "engine/core/Component.h"

// A time label along a planned path: a number of seconds and its unit, in an active or an idle look.
class TimeTextObject : public engine::Component {
public:
    float number = 0;
    std::string activeMaterial = "timeTextActive";
    std::string idleMaterial = "timeTextIdle";
    std::string unitString = "secondsAbbrev";

    std::string material;
    std::string text;

    // Stores the number and shows the label in its active look.
    void setNumber(float num);
    // The look, and the text "0" + number + unit. The unit is its key until the string tables translate it.
    void SetActive(bool isActive);
};
