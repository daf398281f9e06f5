#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Reads a component's field values from its JSON description. A missing field keeps the component's
// default; a field of the wrong type keeps it too and logs a warning naming the field.
class FieldReader {
public:
    FieldReader(const nlohmann::json& fields, std::string context)
        : fields_(fields), context_(std::move(context)) {}

    bool Has(const std::string& key) const { return fields_.is_object() && fields_.contains(key); }
    const nlohmann::json* Raw(const std::string& key) const;

    bool Read(const std::string& key, bool& out) const;
    bool Read(const std::string& key, int32_t& out) const;
    bool Read(const std::string& key, float& out) const;
    bool Read(const std::string& key, double& out) const;
    bool Read(const std::string& key, std::string& out) const;
    bool Read(const std::string& key, Vector2& out) const;
    bool Read(const std::string& key, Vector3& out) const;
    bool Read(const std::string& key, Color& out) const;
    // A list field; elements of the wrong type are logged and skipped.
    template <class T>
    bool Read(const std::string& key, std::vector<T>& out) const {
        const nlohmann::json* v = Raw(key);
        if (!v) return false;
        if (!v->is_array()) return WrongType(key);
        std::vector<T> items;
        for (size_t i = 0; i < v->size(); ++i) {
            T item{};
            // The reader keeps a reference: the wrapper must outlive it.
            const nlohmann::json wrapper{{"v", (*v)[i]}};
            FieldReader element(wrapper, context_ + "." + key + "[" + std::to_string(i) + "]");
            if (element.Read("v", item)) items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
    // Enumerations stored as their integer value. Every Read returns whether the field was present and
    // of the right type.
    template <class E>
    requires std::is_enum_v<E>
    bool Read(const std::string& key, E& out) const {
        int32_t v = int32_t(out);
        if (!Read(key, v)) return false;
        out = E(v);
        return true;
    }

private:
    bool WrongType(const std::string& key) const;  // logs; returns false
    const nlohmann::json& fields_;
    std::string context_;
};

}  // namespace engine
