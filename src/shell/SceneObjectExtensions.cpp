/*
 * Applies one layer to a whole object hierarchy through a visitor; a null root is ignored.
 */
#include "shell/SceneObjectExtensions.h"

#include "engine/core/Object.h"

void SceneObjectExtensions::SetLayerRecursively(engine::Object* inst, int layer) {
    if (!inst) return;
    inst->ForEachInHierarchy([layer](engine::Object& o) { o.setLayer(layer); });
}
