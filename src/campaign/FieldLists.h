/*
 * Both public overloads pass their own element test to ReadAs, which checks the list and copies
 * the elements that pass.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/log/Log.h"

// Reads list fields of the catalogue documents element by element; an element of the wrong kind is
// logged and skipped.
class FieldLists {
public:
    static void Read(const engine::FieldReader& f, const std::string& key, std::vector<std::string>& out) {
        ReadAs(f, key, out, [](const nlohmann::json& v) { return v.is_string(); });
    }
    static void Read(const engine::FieldReader& f, const std::string& key, std::vector<int32_t>& out) {
        ReadAs(f, key, out, [](const nlohmann::json& v) {
            // Comparing as 64 bits first means 3000000000 is refused instead of being cut down to
            // 32 bits.
            return v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
        });
    }

private:
    template <class T, class Valid>
    static void ReadAs(const engine::FieldReader& f, const std::string& key, std::vector<T>& out,
                       Valid valid) {
        const nlohmann::json* list = f.Raw(key);
        // An absent field leaves the caller's list as it was, without a warning.
        if (!list) return;
        if (!list->is_array()) {
            engine::Log::Warning("field " + key + " is not a list; default kept");
            return;
        }
        // A real list replaces the default rather than adding to it, so an empty list gives an
        // empty result. Skipped elements close up, and later ones move to lower positions.
        out.clear();
        for (const nlohmann::json& element : *list) {
            if (valid(element))
                out.push_back(element.get<T>());
            else
                engine::Log::Warning("field " + key + " holds an element of the wrong type; skipped");
        }
    }
};
