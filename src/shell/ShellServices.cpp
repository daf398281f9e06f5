/*
 * Registers the localised label and pooling component types with the engine under their class
 * names. The lines do not depend on each other, and a new service component needs its header and a
 * line here.
 */
#include "shell/ShellServices.h"

#include "engine/core/ComponentRegistry.h"
#include "shell/LocalizedUILabel.h"
#include "shell/PoolManager.h"
#include "shell/PooledObject.h"
#include "shell/PooledParticleSystem.h"
#include "shell/SimplePoolManager.h"

void RegisterShellServices() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<LocalizedUILabel>("LocalizedUILabel");
    ComponentRegistry::Register<PooledObject>("PooledObject");
    ComponentRegistry::Register<PooledParticleSystem>("PooledParticleSystem");
    ComponentRegistry::Register<PoolManager>("PoolManager");
    ComponentRegistry::Register<SimplePoolManager>("SimplePoolManager");
}
