/*
 * Computes throw ranges from the thrower's modified special rating at the moment of the call;
 * orders store the result, so it doesn't follow later changes.
 */
#include "ai/orders/ThrowRange.h"

#include "combat/PlayerCharacter.h"
#include "combat/Statistics.h"

float ThrowRange::forGrenade(PlayerCharacter& thrower) {
    if (thrower.isPlayer() && thrower.isZedezuer())
        return Statistics::GrenadeThrowDistance(float(thrower.ModifiedSpecial()));
    return 10;
}

float ThrowRange::forThrowAndGo(PlayerCharacter& thrower) {
    return Statistics::GrenadeThrowDistance(float(thrower.ModifiedSpecial()));
}
