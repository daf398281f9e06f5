#include "presentation/markers/TimeTextObject.h"

#include "engine/math/Numbers.h"

void TimeTextObject::setNumber(float num) {
    number = num;
    SetActive(true);
}

void TimeTextObject::SetActive(bool isActive) {
    material = isActive ? activeMaterial : idleMaterial;
    text = "0" + engine::Numbers::Format(number) + unitString;
}
