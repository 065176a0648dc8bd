/*
 * Feeds literal JSON to JsonValue and checks what comes back: which texts decode at all, how deep
 * they may nest, and how scalars convert. Decode accepts any JSON value while DecodeObject yields
 * a value only for an object. Both return an optional, as do Find and the As accessors, so the
 * tests can tell an absent key, a JSON null and a value of the wrong kind apart.
 */
#include "engine/services/JsonValue.h"

#include <gtest/gtest.h>

namespace {

using engine::JsonValue;

TEST(JsonValue, DecodeObjectAcceptsOnlyObjects) {
    EXPECT_TRUE(JsonValue::DecodeObject(R"( {"a": 1} )").has_value());
    // Valid JSON of another kind, cut-off input and an object followed by more text all give an
    // empty optional. Only spaces around the object are tolerated.
    for (const char* text : {"", "   ", "[1,2]", "\"text\"", "42", "null", "{\"a\":", "<html>", "{\"a\":1} trailing"}) {
        EXPECT_FALSE(JsonValue::DecodeObject(text).has_value()) << text;
    }
    EXPECT_TRUE(JsonValue::Decode("[1,2]")->IsArray());
}

TEST(JsonValue, DeepNestingIsRejectedNotOverflowed) {
    // nested(2) gives {"a":{"a":1}}: the depth counts objects, and the innermost 1 adds no level.
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "{\"a\":";
        text += "1";
        return text + std::string(static_cast<std::size_t>(depth), '}');
    };
    const auto ok = JsonValue::DecodeObject(nested(JsonValue::kMaxDepth));
    ASSERT_TRUE(ok.has_value());
    // Writing the value back out has to manage the full depth too, not just reading it.
    EXPECT_FALSE(ok->Text().empty());
    EXPECT_FALSE(JsonValue::DecodeObject(nested(JsonValue::kMaxDepth + 1)).has_value());
    // A million levels would exhaust the stack of a recursive reader that looked at the limit only
    // afterwards.
    EXPECT_FALSE(JsonValue::DecodeObject(nested(1'000'000)).has_value());
    // Brackets inside texts (escaped quotes included) do not count.
    EXPECT_TRUE(JsonValue::DecodeObject("{\"k\": \"\\\"" + std::string(500, '[') + "\"}").has_value());
}

TEST(JsonValue, ScalarsHaveOneTextFormWhetherSentAsNumberOrText) {
    const auto reply = JsonValue::DecodeObject(R"({
        "int": 2000, "intText": "2000", "neg": -3, "half": 1.5, "tenth": 0.1, "wholeFloat": 4.0,
        "yes": true, "no": false, "yesText": "True", "nothing": null, "text": "hi",
        "nested": {"k": [1, "x"]}, "big": 18446744073709551615})");
    ASSERT_TRUE(reply.has_value());
    struct Case {
        const char* key;
        const char* text;
    };
    // Text drops an empty fraction (4.0 gives "4"), capitalises booleans, and writes nested values
    // without spaces. "big" is the largest unsigned 64-bit number, whose digits would change on a
    // trip through a double.
    for (const Case& c : {Case{"int", "2000"}, Case{"intText", "2000"}, Case{"neg", "-3"}, Case{"half", "1.5"},
                          Case{"tenth", "0.1"}, Case{"wholeFloat", "4"}, Case{"yes", "True"}, Case{"no", "False"},
                          Case{"nothing", ""}, Case{"text", "hi"}, Case{"nested", R"({"k":[1,"x"]})"},
                          Case{"big", "18446744073709551615"}}) {
        EXPECT_EQ(reply->Find(c.key)->Text(), c.text) << c.key;
    }
    EXPECT_EQ(reply->Find("int")->AsFloat(), reply->Find("intText")->AsFloat());
    EXPECT_EQ(reply->Find("intText")->AsInt(), 2000);
    EXPECT_EQ(reply->Find("half")->AsFloat(), 1.5f);
    EXPECT_EQ(reply->Find("yes")->AsBool(), true);
    EXPECT_EQ(reply->Find("yesText")->AsBool(), true);
    EXPECT_FALSE(reply->Find("text")->AsFloat().has_value());
    EXPECT_FALSE(reply->Find("text")->AsBool().has_value());
    // A fraction gives no integer at all; 1.5 is not cut to 1.
    EXPECT_FALSE(reply->Find("half")->AsInt().has_value());
    EXPECT_TRUE(reply->Find("nothing")->IsNull());
    EXPECT_FALSE(reply->Find("absent").has_value());
    EXPECT_TRUE(reply->Has("nothing"));
    EXPECT_EQ(reply->Keys().front(), "int") << "keys keep the reply's order";
}

TEST(JsonValue, NumberTextParsingIsStrict) {
    struct Case {
        const char* json;
        std::optional<float> value;
    };
    for (const Case& c : {Case{R"("2.5")", 2.5f}, Case{R"(" 7 ")", 7.0f}, Case{R"("+3")", 3.0f},
                          Case{R"("1,5")", std::nullopt}, Case{R"("12abc")", std::nullopt},
                          Case{R"("")", std::nullopt}, Case{"true", std::nullopt}}) {
        // Comparing optionals keeps "no number" apart from zero: reading "12abc" as 12, or "" as
        // 0, would fail here.
        EXPECT_EQ(JsonValue::Decode(c.json)->AsFloat(), c.value) << c.json;
    }
}

}  // namespace
