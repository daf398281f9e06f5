/*
 * Stores the charge point's object as a reference, not the transform itself.
 */
#include "mission/RecEventZedezuChargeEffect.h"

RecEventZedezuChargeEffect::RecEventZedezuChargeEffect(engine::Transform& zedezuChargePoint) : zedezuChargePoint(zedezuChargePoint.gameObject()) {}
