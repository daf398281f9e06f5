#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// How values are written in the JSON being read. Content documents use JSON's own types. Stored records
// (the settings store's JSON texts) read integers through their text form (5 and "5" both give 5),
// flags as the integers 1 and 0 (true only for 1) and null as the empty text.
enum class FieldStyle { Content, StoredRecord };

// Reads a component's or a stored record's field values from a JSON object, with one failure policy: a
// missing field keeps its value; a field of the wrong type keeps it too and logs a warning naming the
// context (the document or record) and the field, so one bad member costs only that member.
class FieldReader {
public:
    FieldReader(const nlohmann::json& fields, std::string context, FieldStyle style = FieldStyle::Content)
        : fields_(fields), context_(std::move(context)), style_(style) {}

    bool Has(const std::string& key) const { return fields_.is_object() && fields_.contains(key); }
    const nlohmann::json* Raw(const std::string& key) const;
    const std::string& context() const { return context_; }
    FieldStyle style() const { return style_; }

    bool Read(const std::string& key, bool& out) const;
    bool Read(const std::string& key, int32_t& out) const;
    bool Read(const std::string& key, float& out) const;
    bool Read(const std::string& key, double& out) const;
    bool Read(const std::string& key, std::string& out) const;
    bool Read(const std::string& key, Vector2& out) const;
    bool Read(const std::string& key, Vector3& out) const;
    bool Read(const std::string& key, Color& out) const;
    // A fixed number of numbers, as [a, b, ...].
    template <size_t N>
    bool Read(const std::string& key, std::array<float, N>& out) const {
        return ReadFloats(key, out.data(), N);
    }
    // An optional value: present and well typed, it is set; otherwise it stays as it was.
    template <class T>
    bool Read(const std::string& key, std::optional<T>& out) const {
        T value = out.value_or(T{});
        if (!Read(key, value)) return false;
        out = std::move(value);
        return true;
    }
    // A list field; elements of the wrong type are logged and skipped.
    template <class T>
    bool Read(const std::string& key, std::vector<T>& out) const {
        const nlohmann::json* v = Raw(key);
        if (!v) return false;
        if (!v->is_array()) return WrongType(key, "a list");
        std::vector<T> items;
        for (size_t i = 0; i < v->size(); ++i) {
            T item{};
            // The reader keeps a reference: the wrapper must outlive it.
            const nlohmann::json wrapper{{"v", (*v)[i]}};
            FieldReader element(wrapper, context_ + "." + key + "[" + std::to_string(i) + "]", style_);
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

    // Reads a member the record must have: a missing one is logged and keeps its value.
    template <class T>
    bool ReadRequired(const std::string& key, T& out) const {
        if (Has(key)) return Read(key, out);
        Warn(key, "is missing");
        return false;
    }

    // Logs "<context>: field <key> <why>; kept its value" (false, for returning).
    bool Warn(const std::string& key, const std::string& why) const;
    // Logs "<context>: field <key>[<index>] <why>; skipped", for a list entry left out.
    void Skip(const std::string& key, size_t index, const std::string& why) const;
    // A reader for an object nested in the field `key` (an entry of a list: `index` >= 0), whose
    // warnings name the path to it. `json` must outlive the reader.
    FieldReader Nested(const nlohmann::json& json, const std::string& key, int index = -1) const;

    // JSON numbers as the C++ types fields use: false (and `out` unchanged) when the value is not a
    // number or lies outside the type's range, where a plain conversion would be undefined.
    static bool ToFloat(const nlohmann::json& v, float& out);
    static bool ToInt(const nlohmann::json& v, int32_t& out);

private:
    bool WrongType(const std::string& key, const char* wanted) const;
    bool ReadFloats(const std::string& key, float* out, size_t count) const;
    const nlohmann::json& fields_;
    std::string context_;
    FieldStyle style_;
};

}  // namespace engine
