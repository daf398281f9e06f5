#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// Reads the members of a stored JSON record. Integers come from the text form of the value (a JSON
// integer, or a string of decimal digits); texts from a JSON string, null standing for the empty text.
// A member without a fallback is required. The first problem met is kept and later reads are skipped,
// so a caller reads every member and then checks problem() once.
class StoredMembers {
public:
    explicit StoredMembers(const nlohmann::json& object) : object_(object) {}

    void Int(const char* key, int32_t& out, std::optional<int32_t> fallback = std::nullopt);
    void Text(const char* key, std::string& out, std::optional<std::string> fallback = std::nullopt);
    // A 1-or-0 flag: true only for 1, false when absent.
    void Flag(const char* key, bool& out);

    const std::string& problem() const { return problem_; }

    // A text member's stored value: null for the empty text.
    static nlohmann::json TextValue(const std::string& text);
    // Compact JSON text; invalid UTF-8 in texts is written as replacement characters.
    static std::string Write(const nlohmann::json& object);

private:
    const nlohmann::json* Find(const char* key, bool optional);
    void Fail(std::string problem);

    const nlohmann::json& object_;
    std::string problem_;
};
