/*
 * Reads JSON values without throwing and writes flat objects as text. The typed getters look a key
 * up through one shared helper, which answers null for a non-object or an absent key, then check
 * the stored type and range before converting. A key holding JSON null therefore counts as
 * present, yet still gives a getter's default.
 */
#include "engine/data/Json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/data/TextLines.h"

namespace engine {
namespace {

// The pointer refers into the object, so it holds only while that object lives unchanged.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

// The error text is written only on failure; on success the caller's string stays as it was.
std::optional<nlohmann::json> Json::Parse(std::string_view text, std::string* error) {
    try {
        return nlohmann::json::parse(TextLines::StripBom(text));
    } catch (const nlohmann::json::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

bool Json::IsObject(const nlohmann::json& value) {
    return value.is_object();
}

bool Json::HasKey(const nlohmann::json& object, std::string_view key) {
    return Member(object, key) != nullptr;
}

std::string Json::GetString(const nlohmann::json& object, std::string_view key,
                            std::string_view defaultValue) {
    const nlohmann::json* member = Member(object, key);
    if (!member || !member->is_string()) return std::string(defaultValue);
    return member->get_ref<const std::string&>();
}

int32_t Json::GetInt(const nlohmann::json& object, std::string_view key, int32_t defaultValue) {
    const nlohmann::json* member = Member(object, key);
    if (!member) return defaultValue;
    // Unsigned is tested first because the library also reports unsigned values as integers. Read
    // as int64_t, 18446744073709551615 would turn into -1 and pass the range check. Here
    // 3000000000 exceeds 2147483647 and gives the default.
    if (member->is_number_unsigned()) {
        uint64_t value = member->get<uint64_t>();
        return value <= uint64_t(std::numeric_limits<int32_t>::max()) ? int32_t(value) : defaultValue;
    }
    if (member->is_number_integer()) {
        int64_t value = member->get<int64_t>();
        bool fits =
            value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
        return fits ? int32_t(value) : defaultValue;
    }
    return defaultValue;
}

float Json::GetFloat(const nlohmann::json& object, std::string_view key, float defaultValue) {
    const nlohmann::json* member = Member(object, key);
    if (!member || !member->is_number()) return defaultValue;
    // Beyond float's range the conversion would be undefined.
    double value = member->get<double>();
    return std::fabs(value) <= double(std::numeric_limits<float>::max()) ? float(value) : defaultValue;
}

bool Json::GetBool(const nlohmann::json& object, std::string_view key, bool defaultValue) {
    const nlohmann::json* member = Member(object, key);
    if (!member || !member->is_boolean()) return defaultValue;
    return member->get<bool>();
}

std::string Json::WriteFlat(const FlatFields& fields) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : fields) {
        if (const int32_t* number = std::get_if<int32_t>(&value))
            object[name] = *number;
        else
            object[name] = std::get<std::string>(value);
    }
    // The replace handler matters because the library's default one throws on invalid UTF-8. The
    // -1 keeps everything on one line.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
