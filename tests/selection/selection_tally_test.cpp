// The tally the report reads: per rule, in the order rules first left something out, every
// path in walk order.
#include "selection/selection_tally.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velloran::selection {
namespace {

using Kind = ExclusionRule::Kind;

TEST(SelectionTally, RulesInFirstUseOrderPathsInRecordOrder) {
    SelectionTally tally;
    EXPECT_TRUE(tally.empty());
    tally.record({Kind::git_ignore}, "p/dist", true);
    tally.record({Kind::user_pattern, "*.pb.go"}, "p/a.pb.go", false);
    tally.record({Kind::git_ignore}, "p/x.js", false);
    tally.record({Kind::user_pattern, "gen/"}, "p/gen", true);

    ASSERT_EQ(tally.rules().size(), 3u);
    EXPECT_EQ(tally.rules()[0].rule, ExclusionRule{Kind::git_ignore});
    EXPECT_EQ(tally.rules()[0].paths,
              (std::vector<ExcludedPath>{{"p/dist", true}, {"p/x.js", false}}));
    EXPECT_EQ(tally.rules()[1].rule.name(), "--exclude *.pb.go");
    EXPECT_EQ(tally.rules()[2].rule.name(), "--exclude gen/");
    EXPECT_EQ(tally.total(), 4u);
    EXPECT_EQ(tally.find({Kind::test}), nullptr);
    EXPECT_EQ(tally.find({Kind::user_pattern, "gen/"})->count(), 1u);
}

TEST(SelectionTally, InFixedOrderRulesByKindAndPathsInByteOrder) {
    SelectionTally tally;
    tally.record({Kind::git_ignore}, "p/x.js", false);
    tally.record({Kind::user_pattern, "gen/"}, "p/gen", true);
    tally.record({Kind::git_ignore}, "p/dist", true);
    tally.record({Kind::lock_file}, "p/yarn.lock", false);
    tally.record({Kind::user_pattern, "*.pb.go"}, "p/b.pb.go", false);
    tally.record({Kind::user_pattern, "*.pb.go"}, "p/a.pb.go", false);

    const SelectionTally ordered = tally.in_fixed_order();
    std::vector<std::string> names;
    for (const RuleTally& rule : ordered.rules()) names.push_back(rule.rule.name());
    EXPECT_EQ(names, (std::vector<std::string>{"--exclude *.pb.go", "--exclude gen/",
                                               "lock file", "git ignore"}));
    EXPECT_EQ(ordered.rules()[0].paths,
              (std::vector<ExcludedPath>{{"p/a.pb.go", false}, {"p/b.pb.go", false}}));
    EXPECT_EQ(ordered.rules()[3].paths,
              (std::vector<ExcludedPath>{{"p/dist", true}, {"p/x.js", false}}));
    EXPECT_EQ(ordered.total(), tally.total());
    // The tally itself keeps the walk's order.
    EXPECT_EQ(tally.rules()[0].rule, ExclusionRule{Kind::git_ignore});
}

TEST(SelectionTally, EveryRuleHasItsOwnName) {
    const std::vector<ExclusionRule> rules{{Kind::user_pattern, "x"},
                                           {Kind::dependency_folder},
                                           {Kind::lock_file},
                                           {Kind::minified_name},
                                           {Kind::test},
                                           {Kind::git_ignore},
                                           {Kind::minified_content},
                                           {Kind::generated}};
    std::vector<std::string> names;
    for (const auto& rule : rules) names.push_back(rule.name());
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::unique(names).size(), 0u);
    EXPECT_EQ(ExclusionRule{Kind::git_ignore}.name(), "git ignore");
}

}  // namespace
}  // namespace velloran::selection
