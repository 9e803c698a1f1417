// How a field's text becomes a key, position or delta.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "demo/heap_demo.h"

namespace heapdemo {
namespace {

struct FieldCase {
  std::string text;
  std::uint32_t value;
};

class FieldValueTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldValueTest, ReadsLikeTheWindowField) {
  EXPECT_EQ(HeapDemo::fieldValue(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FieldValueTest,
    ::testing::Values(FieldCase{"", 0}, FieldCase{"0", 0}, FieldCase{"17", 17},
                      FieldCase{" 17", 17}, FieldCase{"   \t42", 42}, FieldCase{"12ab", 12},
                      FieldCase{"12 34", 12}, FieldCase{"abc", 0}, FieldCase{"-", 0},
                      FieldCase{" -", 0}, FieldCase{"- 5", 0}, FieldCase{"+5", 0},
                      FieldCase{"-1", 4294967295u}, FieldCase{"-0", 0}, FieldCase{"--1", 0},
                      FieldCase{"007", 7}, FieldCase{"2147483647", 2147483647u},
                      FieldCase{"2147483648", 0}, FieldCase{"4294967295", 0},
                      FieldCase{"99999999999999999999999", 0},
                      FieldCase{"-2147483648", 2147483648u}, FieldCase{"-2147483649", 0},
                      FieldCase{"00000000000000000000000000012", 12},
                      FieldCase{std::string("5\0"
                                            "9",
                                            3),
                                5},
                      FieldCase{"\xD0\x9A"
                                "5",
                                0},
                      FieldCase{"5\xD0\x9A", 5}, FieldCase{"12\n", 12}),
    [](const ::testing::TestParamInfo<FieldCase>& info) {
      return "case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace heapdemo
