#include "shell/ShellServices.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "shell/LocalizedUILabel.h"
#include "shell/PoolManager.h"
#include "shell/PooledObject.h"
#include "shell/PooledParticleSystem.h"
#include "shell/SimplePoolManager.h"

namespace {

using engine::FieldReader;

// Scene documents name templates by resource path.
const engine::Object* LoadTemplate(const FieldReader& f, const std::string& key, const std::string& context) {
    std::string path;
    f.Read(key, path);
    if (path.empty()) return nullptr;
    const engine::Object* found = engine::Templates::Load(path);
    if (!found) engine::Log::Error(context + ": no template " + path);
    return found;
}

// Calls fn with a reader for every object in the list field `key`.
template <class Fn>
void ForEachListed(const FieldReader& f, const std::string& key, const std::string& context, Fn fn) {
    const nlohmann::json* list = f.Raw(key);
    if (!list) return;
    if (!list->is_array()) {
        engine::Log::Warning(context + "." + key + " is not a list; ignored");
        return;
    }
    for (const nlohmann::json& element : *list) {
        if (!element.is_object()) {
            engine::Log::Warning(context + "." + key + " holds an entry that is not an object; skipped");
            continue;
        }
        fn(FieldReader(element, context + "." + key));
    }
}

void LoadPoolManager(PoolManager& m, const FieldReader& f) {
    ForEachListed(f, "pooledObjectBlueprints", "PoolManager", [&](const FieldReader& entry) {
        PoolManager::PoolEntry e;
        if (const engine::Object* t = LoadTemplate(entry, "pooledObject", "PoolManager")) {
            e.pooledObject = t->GetComponent<PooledObject>();
            if (!e.pooledObject)
                engine::Log::Error("PoolManager: template " + t->name() + " is not a pooled object");
        }
        entry.Read("countToPool", e.countToPool);
        entry.Read("layerOverride", e.layerOverride);
        m.pooledObjectBlueprints.push_back(e);
    });
}

void LoadSimplePoolManager(SimplePoolManager& m, const FieldReader& f) {
    f.Read("enableDebugLog", m.enableDebugLog);
    ForEachListed(f, "objectPools", "SimplePoolManager", [&](const FieldReader& entry) {
        auto pool = std::make_shared<SimplePoolManager::ObjectPool>();
        entry.Read("poolName", pool->poolName);
        pool->objectBlueprint = LoadTemplate(entry, "objectBlueprint", "SimplePoolManager");
        entry.Read("allocationAmount", pool->allocationAmount);
        m.objectPools.push_back(pool);
    });
}

}  // namespace

void RegisterShellServices() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<LocalizedUILabel>("LocalizedUILabel",
                                                  [](LocalizedUILabel& l, const FieldReader& f) {
                                                      f.Read("stringId", l.stringId);
                                                      f.Read("toUpper", l.toUpper);
                                                      f.Read("htmlColor", l.htmlColor);
                                                      f.Read("useColor", l.useColor);
                                                  });
    ComponentRegistry::Register<PooledObject>("PooledObject");
    ComponentRegistry::Register<PooledParticleSystem>(
        "PooledParticleSystem", [](PooledParticleSystem& p, const FieldReader& f) {
            engine::ReadFields<PooledObject>(p, f);
            f.Read("lifetime", p.lifetime);
            f.Read("usingLegacyParticles", p.usingLegacyParticles);
            f.Read("audioSource", p.audioSource);
        });
    ComponentRegistry::Register<PoolManager>("PoolManager", LoadPoolManager);
    ComponentRegistry::Register<SimplePoolManager>("SimplePoolManager", LoadSimplePoolManager);
}
