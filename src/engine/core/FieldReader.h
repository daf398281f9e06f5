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

    void Read(const std::string& key, bool& out) const;
    void Read(const std::string& key, int32_t& out) const;
    void Read(const std::string& key, float& out) const;
    void Read(const std::string& key, double& out) const;
    void Read(const std::string& key, std::string& out) const;
    void Read(const std::string& key, Vector2& out) const;
    void Read(const std::string& key, Vector3& out) const;
    void Read(const std::string& key, Color& out) const;
    template <class T>
    void Read(const std::string& key, std::vector<T>& out) const {
        const nlohmann::json* v = Raw(key);
        if (!v) return;
        if (!v->is_array()) return WrongType(key);
        std::vector<T> items;
        for (size_t i = 0; i < v->size(); ++i) {
            T item{};
            FieldReader element(nlohmann::json{{"v", (*v)[i]}}, context_ + "." + key);
            element.Read("v", item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    }
    // Enumerations stored as their integer value.
    template <class E>
    requires std::is_enum_v<E>
    void Read(const std::string& key, E& out) const {
        int32_t v = int32_t(out);
        Read(key, v);
        out = E(v);
    }

private:
    void WrongType(const std::string& key) const;
    const nlohmann::json& fields_;
    std::string context_;
};

}  // namespace engine
