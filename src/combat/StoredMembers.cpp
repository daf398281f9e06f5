/*
 * Reads typed members out of a JSON record and remembers the first problem instead of throwing.
 * Int and Text go through Find, which returns null both for an absent member and after an earlier
 * failure; Flag builds on Int. The record is held by reference and must outlive the reader.
 */
#include "combat/StoredMembers.h"

#include "engine/math/Numbers.h"

using nlohmann::json;

void StoredMembers::Int(const char* key, int32_t& out, std::optional<int32_t> fallback) {
    const json* value = Find(key, fallback.has_value());
    if (!value) {
        // The test of problem_ tells an absent member from a skipped read, which leaves `out`
        // untouched.
        if (fallback && problem_.empty()) out = *fallback;
        return;
    }
    int parsed = 0;
    bool ok = false;
    // A JSON float such as 3.0 matches neither branch and is reported as a failure.
    if (value->is_number_integer())
        ok = engine::Numbers::TryParseInt(value->dump(), parsed);
    else if (value->is_string())
        ok = engine::Numbers::TryParseInt(value->get<std::string>(), parsed);
    if (!ok) return Fail(std::string("\"") + key + "\" is " + Write(*value) + ", not a whole number");
    out = parsed;
}

void StoredMembers::Text(const char* key, std::string& out, std::optional<std::string> fallback) {
    const json* value = Find(key, fallback.has_value());
    if (!value) {
        if (fallback && problem_.empty()) out = *fallback;
        return;
    }
    // A stored null gives the empty text even where a fallback exists; the fallback is for an
    // absent key.
    if (value->is_null())
        out.clear();
    else if (value->is_string())
        out = value->get<std::string>();
    else
        Fail(std::string("\"") + key + "\" is " + Write(*value) + ", not a text");
}

void StoredMembers::Flag(const char* key, bool& out) {
    int32_t value = 0;
    Int(key, value, 0);
    // A failed or skipped read leaves `value` at 0, so the flag becomes false.
    out = value == 1;
}

json StoredMembers::TextValue(const std::string& text) {
    return text.empty() ? json(nullptr) : json(text);
}

std::string StoredMembers::Write(const json& object) {
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

const json* StoredMembers::Find(const char* key, bool optional) {
    if (!problem_.empty()) return nullptr;
    auto it = object_.find(key);
    if (it != object_.end()) return &*it;
    if (!optional) Fail(std::string("\"") + key + "\" is missing");
    return nullptr;
}

void StoredMembers::Fail(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
}
