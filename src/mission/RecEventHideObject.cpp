#include "mission/RecEventHideObject.h"

RecEventHideObject::RecEventHideObject(engine::Object& objectToHide) : objectToHide(&objectToHide) {}

void RecEventHideObject::execute() {
    if (engine::Object* o = objectToHide.get()) o->SetActive(false);
}
