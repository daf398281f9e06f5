#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/FieldReader.h"
#include "engine/core/FieldTable.h"

namespace engine {

class Component;

// Component types by name, for building templates and scenes from JSON and for cloning live objects.
// Register each type once at start-up: ComponentRegistry::Register<Door>("Door"). A type that lists its
// fields beside its members (VisitFields, see FieldTable.h) is read through that list, codecs included; a
// loader given here replaces the list (the catalogue records still read through their own ReadFields).
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Loader = std::function<void(Component&, const FieldReader&)>;
    using Cloner = std::function<std::unique_ptr<Component>(const Component&)>;

    template <class T>
    static void Register(const std::string& typeName,
                         std::function<void(T&, const FieldReader&)> loader = {}) {
        Loader load;
        if (loader)
            load = [loader](Component& c, const FieldReader& f) { loader(static_cast<T&>(c), f); };
        else if constexpr (HasFieldTable<T>)
            load = [](Component& c, const FieldReader& f) { ReadFields(static_cast<T&>(c), f); };
        Cloner clone;
        if constexpr (std::is_copy_constructible_v<T>)
            clone = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        Add(
            typeName, typeid(T), [] { return std::make_unique<T>(); }, std::move(load), std::move(clone));
    }

    static bool Has(const std::string& typeName);
    // A new component of the named type with its fields read from `fields`; nullptr (logged) if unknown.
    // `source` names where the fields come from (a content file, an object) for the warnings.
    static std::unique_ptr<Component> Create(const std::string& typeName, const nlohmann::json& fields,
                                             const std::string& source = {});
    static std::unique_ptr<Component> Clone(const Component& component);
    static std::string TypeName(const Component& component);
    // "<object name> (<type name>)" for reports; an unregistered type shows its C++ name.
    static std::string Describe(const Component& component);

    static void Add(const std::string& typeName, std::type_index type, Factory factory, Loader loader,
                    Cloner cloner);
};

}  // namespace engine
