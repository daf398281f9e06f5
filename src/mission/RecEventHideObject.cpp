/*
 * Holds a Ref to the object and leaves it untouched at construction.
 */
#include "mission/RecEventHideObject.h"

RecEventHideObject::RecEventHideObject(engine::Object& objectToHide) : objectToHide(&objectToHide) {}
