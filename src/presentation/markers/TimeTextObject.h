#pragma once
#include <string>

#include "shell/PooledObject.h"

// A pooled time label along a planned path: a number of seconds and its unit, in an active or an idle look.
class TimeTextObject : public PooledObject {
public:
    float number = 0;
    std::string activeMaterial = "timeTextActive";
    std::string idleMaterial = "timeTextIdle";
    std::string unitString = "secondsAbbrev";

    std::string material;
    std::string text;

    // Stores the number and shows the label in its active look.
    void setNumber(float num);
    // The look, and the text "0" + number + the localised text of the unit key.
    void SetActive(bool isActive);

public:
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        PooledObject::VisitFields(s, visit);
        visit("unitString", s.unitString);
    }
};
