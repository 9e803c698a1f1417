// How a field's text becomes a key, position or delta.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "demo/heap_demo.h"

namespace heapdemo {
namespace {

struct FieldCase {
  std::string text;
  std::optional<std::uint32_t> value;  // none: the text is no number
};

constexpr std::optional<std::uint32_t> kNoNumber;

class FieldValueTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldValueTest, ReadsLikeTheWindowField) {
  EXPECT_EQ(HeapDemo::fieldValue(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FieldValueTest,
    ::testing::Values(
        // Empty fields read 0; a plain number is itself, to the top of the unsigned range.
        FieldCase{"", 0}, FieldCase{"   ", 0}, FieldCase{"0", 0}, FieldCase{"17", 17},
        FieldCase{" 17", 17}, FieldCase{"   \t42", 42}, FieldCase{"12ab", 12},
        FieldCase{"12 34", 12}, FieldCase{"007", 7}, FieldCase{"2147483647", 2147483647u},
        FieldCase{"2147483648", 2147483648u}, FieldCase{"3000000000", 3000000000u},
        FieldCase{"4294967295", 4294967295u}, FieldCase{"00000000000000000000000000012", 12},
        FieldCase{std::string("5\0"
                              "9",
                              3),
                  5},
        FieldCase{"5\xD0\x9A", 5}, FieldCase{"12\n", 12},
        // Negative numbers wrap round, down to -2147483648.
        FieldCase{"-1", 4294967295u}, FieldCase{"-0", 0}, FieldCase{"-2147483648", 2147483648u},
        // No number where one should start, or one beyond the bounds.
        FieldCase{"abc", kNoNumber}, FieldCase{"-", kNoNumber}, FieldCase{" -", kNoNumber},
        FieldCase{"- 5", kNoNumber}, FieldCase{"+5", kNoNumber}, FieldCase{"--1", kNoNumber},
        FieldCase{"4294967296", kNoNumber}, FieldCase{"99999999999", kNoNumber},
        FieldCase{"99999999999999999999999", kNoNumber}, FieldCase{"-2147483649", kNoNumber},
        FieldCase{"\xD0\x9A"
                  "5",
                  kNoNumber}),
    [](const ::testing::TestParamInfo<FieldCase>& info) {
      return "case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace heapdemo
