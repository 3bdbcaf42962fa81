#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/pdf_writer.hpp"

namespace velloran::layout {
namespace {

std::vector<std::string> warnings_for(const std::vector<char32_t>& missing) {
    std::vector<std::string> warnings{"an earlier warning"};
    add_missing_character_warnings(missing, "out.pdf", warnings);
    return warnings;
}

TEST(MissingCharacterWarnings, OneWarningNamesTheFirstEightCharactersAndCountsTheRest) {
    const struct {
        const char* name;
        std::vector<char32_t> missing;
        std::vector<std::string> warnings;
    } cases[] = {
        {"none", {}, {"an earlier warning"}},
        {"one",
         {U'\u23CF'},
         {"an earlier warning",
          "\"out.pdf\" has no font for U+23CF \u23CF: it is drawn as a question mark in a box"}},
        {"a few, beyond the basic plane too",
         {U'\u2460', U'\U0001F600'},
         {"an earlier warning",
          "\"out.pdf\" has no font for 2 characters (U+2460 \u2460, U+1F600 \U0001F600): each "
          "is drawn as a question mark in a box"}},
        {"eight, all named",
         {U'\u2460', U'\u2461', U'\u2462', U'\u2463', U'\u2464', U'\u2465', U'\u2466', U'\u2467'},
         {"an earlier warning",
          "\"out.pdf\" has no font for 8 characters (U+2460 \u2460, U+2461 \u2461, U+2462 "
          "\u2462, U+2463 \u2463, U+2464 \u2464, U+2465 \u2465, U+2466 \u2466, U+2467 \u2467): "
          "each is drawn as a question mark in a box"}},
        {"ten, two counted",
         {U'\u2460', U'\u2461', U'\u2462', U'\u2463', U'\u2464', U'\u2465', U'\u2466', U'\u2467',
          U'\u2468', U'\u2469'},
         {"an earlier warning",
          "\"out.pdf\" has no font for 10 characters (U+2460 \u2460, U+2461 \u2461, U+2462 "
          "\u2462, U+2463 \u2463, U+2464 \u2464, U+2465 \u2465, U+2466 \u2466, U+2467 \u2467 "
          "and 2 more): each is drawn as a question mark in a box"}},
        // A control or a format character would act on the console rather than show.
        {"controls and format characters by their names only",
         {U'\x7F', U'\u202E', U'\u2028'},
         {"an earlier warning",
          "\"out.pdf\" has no font for 3 characters (U+007F, U+202E, U+2028): each is drawn as a "
          "question mark in a box"}},
    };
    for (const auto& c : cases) EXPECT_EQ(warnings_for(c.missing), c.warnings) << c.name;
}

}  // namespace
}  // namespace velloran::layout
