#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// Reads the members of a stored JSON record one by one. A record that is not a JSON object is logged
// and reads nothing. A member that is missing or of the wrong kind is logged and leaves its field as it
// was, so one bad member costs only that member and the rest of the record is still read.
class JsonRecord {
public:
    JsonRecord(std::string key, const std::string& text);

    bool valid() const { return valid_; }
    bool Has(const std::string& member) const;
    // Integers are read through their text form: 5 and "5" both give 5; 5.5 or "x" is refused.
    bool Read(const std::string& member, int32_t& out) const;
    // Texts are JSON strings; null stands for the empty text.
    bool Read(const std::string& member, std::string& out) const;

private:
    void Refuse(const std::string& member, const std::string& why) const;

    std::string key_;
    nlohmann::json value_;
    bool valid_ = false;
};
