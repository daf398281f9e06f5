/*
 * Composes the label's look and text; setNumber stores the number before calling SetActive, which
 * builds the text from it.
 */
#include "presentation/markers/TimeTextObject.h"

#include "engine/math/Numbers.h"
#include "shell/LocStrings.h"

void TimeTextObject::setNumber(float num) {
    number = num;
    SetActive(true);
}

void TimeTextObject::SetActive(bool isActive) {
    material = isActive ? activeMaterial : idleMaterial;
    LocStrings::Init();
    text = "0" + engine::Numbers::Format(number) + LocStrings::strings[unitString];
}
