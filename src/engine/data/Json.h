#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Small helpers over nlohmann::json for reading outside data without exceptions. Every getter answers
// its default when the value is not an object, lacks the key, or holds another type.
class Json {
public:
    using FlatValue = std::variant<std::string, int32_t>;
    using FlatFields = std::vector<std::pair<std::string, FlatValue>>;

    // None when the text is not one JSON value; `error` (when given) then says why. A leading byte
    // order mark is allowed.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr);

    static bool IsObject(const nlohmann::json& value);
    static bool HasKey(const nlohmann::json& object, std::string_view key);
    static std::string GetString(const nlohmann::json& object, std::string_view key,
                                 std::string_view defaultValue = "");
    // Integers only, within 32 bits: 2.5, "3" or true give the default.
    static int32_t GetInt(const nlohmann::json& object, std::string_view key, int32_t defaultValue = 0);
    // Any number.
    static float GetFloat(const nlohmann::json& object, std::string_view key, float defaultValue = 0.f);
    static bool GetBool(const nlohmann::json& object, std::string_view key, bool defaultValue = false);

    // A compact object of the fields in the given order; a repeated name keeps its first place and last
    // value. Text that is not valid UTF-8 is written with replacement characters.
    static std::string WriteFlat(const FlatFields& fields);
};

}  // namespace engine
