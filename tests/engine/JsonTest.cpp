/*
 * Checks the Json helpers around nlohmann::json: parsing that answers with an empty optional
 * instead of throwing, getters that fall back to a default, and a writer for flat objects.
 * Malformed text, wrong types and invalid UTF-8 all have to end in an ordinary return value.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/data/Json.h"

using engine::Json;

TEST(Json, ParseAnswersNoneWithAReason) {
    std::string error;
    // Empty input, an unclosed object, a trailing comma, a missing comma, text after the value and
    // a cut-off literal.
    const char* bad[] = {"", "{", "{\"a\":1,}", "[1 2]", "{\"a\":1} trailing", "nul"};
    for (const char* text : bad) {
        // Cleared so that a message left by the previous input cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(Json::Parse(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // The error argument may be left out.
    EXPECT_FALSE(Json::Parse("{").has_value());
    // The three leading bytes are a UTF-8 byte order mark, which the parser has to accept.
    std::optional<nlohmann::json> value = Json::Parse("\xEF\xBB\xBF{\"a\": [1, 2]}");
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(Json::IsObject(*value));
    EXPECT_FALSE(Json::IsObject((*value)["a"]));
}

// Values are not converted between kinds: "3" is no number, true is no 1, and 2.5 is not cut to 2.
// 3000000000 is above INT32_MAX, so GetInt gives -1 while a float holds it exactly; -1e40 is
// outside the range of both.
TEST(Json, GettersGiveTheDefaultForWrongTypes) {
    const nlohmann::json object = *Json::Parse(R"({
        "int": 42, "negative": -7, "big": 3000000000, "float": 2.5, "text": "hi",
        "numeric text": "3", "flag": true, "null": null, "list": [1], "object": {"int": 1}, "huge": -1e40
    })");
    struct Case {
        const char* key;
        int32_t asInt;
        float asFloat;
        const char* asString;
        bool asBool;
    };
    // Defaults: -1, -1.f, "d", false.
    const Case cases[] = {
        {"int", 42, 42.f, "d", false},   {"negative", -7, -7.f, "d", false},
        {"big", -1, 3e9f, "d", false},   {"float", -1, 2.5f, "d", false},
        {"text", -1, -1.f, "hi", false}, {"numeric text", -1, -1.f, "3", false},
        {"flag", -1, -1.f, "d", true},   {"null", -1, -1.f, "d", false},
        {"list", -1, -1.f, "d", false},  {"object", -1, -1.f, "d", false},
        {"huge", -1, -1.f, "d", false},  {"missing", -1, -1.f, "d", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A member holding null still counts as present, though every getter gives its default for
        // it.
        EXPECT_EQ(Json::HasKey(object, c.key), std::string(c.key) != "missing");
        EXPECT_EQ(Json::GetInt(object, c.key, -1), c.asInt);
        EXPECT_EQ(Json::GetFloat(object, c.key, -1.f), c.asFloat);
        EXPECT_EQ(Json::GetString(object, c.key, "d"), c.asString);
        EXPECT_EQ(Json::GetBool(object, c.key, false), c.asBool);
    }
    // Reading members of something that is not an object.
    const nlohmann::json list = nlohmann::json::array({1, 2});
    // An array index written as text is not a member name.
    EXPECT_FALSE(Json::HasKey(list, "0"));
    EXPECT_EQ(Json::GetInt(list, "0", 5), 5);
    EXPECT_EQ(Json::GetString(nlohmann::json("text"), "a", "d"), "d");
}

TEST(Json, WriteFlatKeepsOrderAndEscapes) {
    EXPECT_EQ(Json::WriteFlat({}), "{}");
    // Members come out in the order given, not sorted by key as a plain nlohmann::json object
    // would have them.
    EXPECT_EQ(Json::WriteFlat({{"name", "Ann \"A\"\n"}, {"level", 3}, {"alpha", -1}}),
              R"({"name":"Ann \"A\"\n","level":3,"alpha":-1})");
    // A repeated key keeps its first position but takes the last value.
    EXPECT_EQ(Json::WriteFlat({{"a", 1}, {"b", 2}, {"a", 3}}), R"({"a":3,"b":2})");
    // Text that is not UTF-8 must not make the writer throw.
    const std::string written = Json::WriteFlat({{"bad", "\xff"}});
    // The byte 0xFF never occurs in UTF-8, so it is replaced by U+FFFD, encoded as EF BF BD.
    EXPECT_EQ(written, "{\"bad\":\"\xEF\xBF\xBD\"}");
    EXPECT_TRUE(Json::Parse(written).has_value());
}
