/*
 * Disables the renderer and the water component once, in Awake, skipping whichever is absent.
 */
#include "shell/components/EnableRendererOnPC.h"

#include "engine/core/CloneMap.h"
#include "engine/render/Renderer.h"

void EnableRendererOnPC::OnCloned(const engine::CloneMap& map) {
    map.Remap(rend);
    map.Remap(water);
}

void EnableRendererOnPC::Awake() {
    // An assigned renderer wins over the object's own.
    if (!rend) rend = GetComponent<engine::Renderer>();
    if (engine::Renderer* r = rend.get()) r->setEnabled(false);
    if (engine::Component* w = water.get()) w->setEnabled(false);
}
