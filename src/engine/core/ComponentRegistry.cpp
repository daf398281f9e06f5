/*
 * Holds the process-wide table of component types and uses it to build, copy and name components.
 * Add fills two maps: one leads from a type name to its functions, the other from a C++ type back
 * to its name. Create starts from the name, while Clone and TypeName start from the object's
 * dynamic type, so an unregistered subclass is not taken for its registered base.
 */
#include "engine/core/ComponentRegistry.h"

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct TypeEntry {
    std::string name;
    ComponentRegistry::Factory factory;
    ComponentRegistry::Loader loader;
    ComponentRegistry::Cloner cloner;
};

struct Registry {
    std::unordered_map<std::string, TypeEntry> byName;
    std::unordered_map<std::type_index, std::string> names;
};

// Built on first use, so it is ready even for calls made during static initialisation.
Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentRegistry::Add(const std::string& typeName, std::type_index type, Factory factory, Loader loader,
                            Cloner cloner) {
    // Adding a known name replaces its entry. A type added under a second name can be created by
    // both, but TypeName then reports the later one.
    R().byName[typeName] = TypeEntry{typeName, std::move(factory), std::move(loader), std::move(cloner)};
    R().names.insert_or_assign(type, typeName);
}

bool ComponentRegistry::Has(const std::string& typeName) {
    return R().byName.count(typeName) != 0;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName,
                                                     const nlohmann::json& fields,
                                                     const std::string& source) {
    auto it = R().byName.find(typeName);
    if (it == R().byName.end()) {
        Log::Warning((source.empty() ? "" : source + ": ") + "unknown component type: " + typeName);
        return nullptr;
    }
    std::unique_ptr<Component> c = it->second.factory();
    std::string context = source.empty() ? typeName : source + ": " + typeName;
    // Without a loader the component keeps its default field values and `fields` is ignored.
    if (it->second.loader) it->second.loader(*c, FieldReader(fields, context));
    return c;
}

std::unique_ptr<Component> ComponentRegistry::Clone(const Component& component) {
    auto name = R().names.find(typeid(component));
    if (name == R().names.end()) return nullptr;
    auto it = R().byName.find(name->second);
    // Types that cannot be copy-constructed are registered with an empty cloner and end here, with
    // the same nullptr as unknown types.
    if (it == R().byName.end() || !it->second.cloner) return nullptr;
    return it->second.cloner(component);
}

std::string ComponentRegistry::TypeName(const Component& component) {
    auto it = R().names.find(typeid(component));
    return it == R().names.end() ? std::string() : it->second;
}

std::string ComponentRegistry::Describe(const Component& component) {
    std::string type = TypeName(component);
    if (type.empty()) type = typeid(component).name();
    return (component.gameObject() ? component.name() : std::string("no object")) + " (" + type + ")";
}

}  // namespace engine
