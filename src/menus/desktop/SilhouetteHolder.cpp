/*
 * Switches a slot between its incomplete and filled looks; each call sets all three parts, so the
 * two can follow in any order.
 */
#include "menus/desktop/SilhouetteHolder.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void SilhouetteHolder::showSilhoutte() {
    if (silhouetteGuy) silhouetteGuy->setEnabled(true);
    if (warningIcon) warningIcon->setEnabled(true);
    if (label) label->text = "SOLDIER\nINCOMPLETE";
}

void SilhouetteHolder::hideSilhoutte(const std::string& soldierString) {
    if (silhouetteGuy) silhouetteGuy->setEnabled(false);
    if (warningIcon) warningIcon->setEnabled(false);
    if (label) label->text = soldierString;
}
