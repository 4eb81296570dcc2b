/*
 * Checks how Value reads JSON that is damaged, nested too deeply, holds numbers too large for a
 * double or repeats a key. ParseError returns the message of a failed parse, so tests can look for
 * the place and for quoted bytes. The remaining tests parse successfully and examine the values.
 */
#include "engine/value.h"

#include <gmock/gmock.h>

#include <limits>

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string ParseError(std::string_view json, Value::Quote quote, Value::Overflow overflow) {
  try {
    Value::Parse(json, "saved.json", quote, overflow);
  } catch (const DataError& error) {
    return error.what();
  }
  // Marks the test as failed but carries on; the empty message then fails the caller's matchers
  // too.
  ADD_FAILURE() << json << " was read";
  return "";
}

TEST(ValueParse, AMessageAboutDamagedTextGivesThePlaceAndQuotesOnlyWhereThatIsAllowed) {
  // The text, the place at fault, and bytes of it that only a text which may be quoted shows in the message.
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {std::string("{\"name\": \"19\0\"}", 15), "line 1, column 13", "U+0000"},
      {R"({"pin": "735\q"})", "line 1, column 14", "735"},
      {"{\"a\": 1,\n \"gold\": 7e35313}", "line 2, column 10", "7e35313"},
      {"{\"gold\": -1e999, \"pin\": 7}", "line 1, column 10", "1e999"},
      // A number too large to hold that is read as out of range moves no later place.
      {"{\"a\": 1e999, \"b\": tr735}", "line 1, column 21", "tr7"},
  };
  for (const auto& [json, place, bytes] : cases) {
    // The last case alone reads 1e999 as out of range. Otherwise parsing would stop at that
    // number, in column 7, and never reach the fault in column 21.
    const Value::Overflow overflow =
        json.starts_with("{\"a\": 1e999") ? Value::Overflow::kOutOfRange : Value::Overflow::kSpoilsTheText;
    EXPECT_THAT(ParseError(json, Value::Quote::kNothing, overflow),
                AllOf(HasSubstr("saved.json"), HasSubstr(place), Not(HasSubstr(bytes))))
        << json;
    EXPECT_THAT(ParseError(json, Value::Quote::kWhatWasRead, overflow), AllOf(HasSubstr(place), HasSubstr(bytes)))
        << json;
  }
}

TEST(ValueParse, TextNestedTooDeeplyIsNamedWithItsPlace) {
  const std::string deep = "{\"a\": \"[{\",\n \"b\": " + std::string(100, '[') + "[1]" + std::string(101, ']') + "}";
  EXPECT_THAT(ParseError(deep, Value::Quote::kNothing, Value::Overflow::kSpoilsTheText),
              AllOf(HasSubstr("saved.json: parse error at line 2, column 106"), HasSubstr("nested too deeply")));
}

TEST(ValueParse, ANumberTooLargeCanBeReadAsOutOfRangeWhereItStands) {
  const Value value = Value::Parse(R"({"a": 1e999, "b": [-2e400, 3, null], "c": {"d": 1e309}, "e": "x"})", "settings",
                                   Value::Quote::kNothing, Value::Overflow::kOutOfRange);
  EXPECT_TRUE(value.At("a").IsTooLarge());
  EXPECT_TRUE(value.At("b").AsList()[0].IsTooLarge());
  EXPECT_EQ(value.At("b").AsList()[1].AsInt(), 3);
  EXPECT_TRUE(value.At("b").AsList()[2].IsNull());
  EXPECT_TRUE(value.At("c").At("d").IsTooLarge());
  EXPECT_EQ(value.At("e").AsText(), "x");
  // The parse succeeds and the error comes on reading, with the path to the entry in its message.
  EXPECT_THAT([&] { value.At("a").AsDouble(); },
              testing::ThrowsMessage<DataError>(AllOf(HasSubstr("settings: a"), HasSubstr("out of range"))));
  EXPECT_THAT([&] { value.At("c").At("d").AsFloat(); },
              testing::ThrowsMessage<DataError>(AllOf(HasSubstr("c.d"), HasSubstr("out of range"))));
  EXPECT_THAT([&] { value.At("b").AsList()[0].AsInt(); }, testing::Throws<DataError>());
  // Only a number that the text gave too large is: one made infinite in code, as a field may be, still reads.
  EXPECT_EQ(Value(std::numeric_limits<double>::infinity()).AsFloat(), std::numeric_limits<float>::infinity());
}

TEST(ValueParse, AKeyGivenTwiceKeepsItsFirstPlaceAndTakesTheLastValue) {
  const Value value = Value::Parse(R"({"a": 1, "b": {"c": 1, "c": 2, "c": 3}, "a": 4, "d": [{"e": 1, "e": 5}]})", "");
  EXPECT_EQ(value.ToJson(), R"({"a":4,"b":{"c":3},"d":[{"e":5}]})");
  // Gives the index of the entry, not of the repeat: "a" stays entry 0. In "b" the key comes three
  // times and is still listed once.
  EXPECT_THAT(value.RepeatedEntries(), testing::ElementsAre(0));
  EXPECT_THAT(value.At("b").RepeatedEntries(), testing::ElementsAre(0));
  EXPECT_THAT(value.At("d").AsList()[0].RepeatedEntries(), testing::ElementsAre(0));
  EXPECT_THAT(Value::Parse(R"({"a": 1, "b": 2})", "").RepeatedEntries(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
