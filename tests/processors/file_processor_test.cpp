/*
 * Pins down the registry that maps file names and extensions to processors: which keys exist and
 * in what order, which processor owns a key, and which filters its chain runs. Later registrations
 * take over a shared key but leave it at its first position, so order and ownership are tested
 * apart. A file is looked up by its whole name and then by its extension, and the chain found
 * decides which lines are kept. Changing a language's keys or filters means updating the totals
 * here: 113 keys and 49 processors, 15 of them with filters.
 */
#include "processors/file_processor.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "file_info.hpp"
#include "processors/filters/blank_line_filter.hpp"
#include "processors/filters/c_style_comment_block_filter.hpp"
#include "processors/filters/double_slash_comment_filter.hpp"
#include "processors/filters/hash_comment_filter.hpp"
#include "processors/filters/html_comment_block_filter.hpp"
#include "processors/languages/makefile_processor.hpp"
#include "processors/languages/matlab_processor.hpp"
#include "processors/languages/oc_processor.hpp"
#include "processors/languages/verilog_processor.hpp"
#include "processors/languages/vlang_processor.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A missing key gives keys.size(), one past the last index, so comparing neighbours does not by
// itself prove that both are present.
std::ptrdiff_t position_of(const std::vector<std::string>& keys, const std::string& key) {
    return std::ranges::find(keys, key) - keys.begin();
}

TEST(Registry, Holds113KeysInFirstRegistrationOrder) {
    const auto keys = FileProcessor().print_processors();
    ASSERT_EQ(keys.size(), 113);
    // A set drops duplicates, so an equal size shows that a key claimed by two processors is
    // listed once.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 113);
    // The parentheses matter: they build a vector of strings from the range, where braces would
    // make a vector holding the two iterators.
    EXPECT_THAT(std::vector(keys.begin(), keys.begin() + 4),
                ElementsAre(".adb", ".ads", ".h", ".c"));
    EXPECT_THAT(std::vector(keys.end() - 3, keys.end()), ElementsAre(".xml", ".yaml", ".yml"));
    // ".m" stands right before ".mlx", although OCProcessor owns the first and MatlabProcessor the
    // second. The takeover replaced the owner and did not move the key; the same holds for ".v"
    // before ".sv".
    EXPECT_EQ(position_of(keys, ".m"), position_of(keys, ".makefile") + 1);
    EXPECT_EQ(position_of(keys, ".mlx"), position_of(keys, ".m") + 1);
    EXPECT_EQ(position_of(keys, ".v"), position_of(keys, ".frm") + 1);
    EXPECT_EQ(position_of(keys, ".sv"), position_of(keys, ".v") + 1);
}

TEST(Registry, EveryKeyStartsWithADotButTheFourFileNames) {
    std::vector<std::string> names;
    for (const auto& key : FileProcessor().print_processors()) {
        if (!key.starts_with('.')) names.push_back(key);
    }
    // ElementsAre also fixes the order, which is the order of registration.
    EXPECT_THAT(names, ElementsAre("Dockerfile", "GNUmakefile", "makefile", "Makefile"));
}

TEST(Registry, SharedKeysBelongToTheLaterProcessor) {
    const FileProcessor registry;
    const auto owner = [&](const char* key) {
        // typeid of the dereferenced pointer gives the processor's actual class, not the base. A
        // key without a processor would make it throw std::bad_typeid instead of failing the
        // comparison.
        return std::type_index(typeid(*registry.get_cached_processor(key)));
    };
    EXPECT_EQ(owner(".m"), typeid(OCProcessor));
    EXPECT_EQ(owner(".mlx"), typeid(MatlabProcessor));
    EXPECT_EQ(owner(".v"), typeid(VlangProcessor));
    for (const char* key : {".sv", ".vh", ".svh"}) EXPECT_EQ(owner(key), typeid(VerilogProcessor));
    for (const char* key : {"Makefile", "makefile", "GNUmakefile", ".mk", ".make", ".makefile"}) {
        EXPECT_EQ(owner(key), typeid(MakefileProcessor));
    }
}

TEST(Registry, EveryKeyBelongsToAProcessorThatListsIt) {
    const FileProcessor registry;
    std::set<const FileProcessorBase*> processors;
    for (const auto& key : registry.print_processors()) {
        const auto* processor = registry.get_cached_processor(key);
        // Has to stop the test on null, because the next line dereferences the pointer.
        ASSERT_NE(processor, nullptr) << key;
        EXPECT_TRUE(processor->is_interested_in(key)) << key;
        // Keys of one processor yield the same pointer, so the set counts objects: 113 keys come
        // down to 49.
        processors.insert(processor);
    }
    EXPECT_EQ(processors.size(), 49);
}

// Lists the filters' actual classes in the order they run; the order is part of what is tested,
// since a filter sees what the ones before it passed on.
std::vector<std::type_index> chain_of(const FileProcessorBase& processor) {
    std::vector<std::type_index> chain;
    for (const auto& filter : processor.filters()) chain.emplace_back(typeid(*filter));
    return chain;
}

TEST(Registry, ChainsOfTheFifteenFilteringProcessors) {
    const FileProcessor registry;
    const std::type_index blank = typeid(BlankLineFilter), c_style = typeid(CStyleCommentBlockFilter),
                          slash = typeid(DoubleSlashCommentFilter), html = typeid(HtmlCommentBlockFilter),
                          hash = typeid(HashCommentFilter);
    // With the blank filter first, the later filters get text without indentation and so recognise
    // indented comments. The XML chain puts it last, so there an empty line inside a comment block
    // counts as a comment.
    const std::vector<std::type_index> stripping{blank, c_style, slash};
    const std::vector<std::type_index> not_stripping{c_style, slash};
    const std::vector<std::type_index> markup{blank, c_style, slash, html};
    const struct {
        const char* key;
        std::vector<std::type_index> chain;
    } cases[] = {
        {".css", stripping},     {".go", stripping},     {".java", stripping},
        {".js", stripping},      {".m", stripping},      {".swift", stripping},
        {".html", markup},       {".php", markup},       {".cpp", not_stripping},
        {".cs", not_stripping},  {".dart", not_stripping}, {".kt", not_stripping},
        {".ts", not_stripping},  {".py", {hash}},        {".xml", {html, blank}},
    };
    std::set<const FileProcessorBase*> filtering;
    for (const auto& c : cases) {
        const auto* processor = registry.get_cached_processor(c.key);
        EXPECT_THAT(chain_of(*processor), ElementsAreArray(c.chain)) << c.key;
        filtering.insert(processor);
    }
    // Shows that the 15 keys above stand for 15 different processors.
    EXPECT_EQ(filtering.size(), 15);
    int empty_chains = 0;
    std::set<const FileProcessorBase*> seen;
    for (const auto& key : registry.print_processors()) {
        const auto* processor = registry.get_cached_processor(key);
        // insert() reports true only the first time, so a processor with several keys is counted
        // once. The 34 empty chains and the 15 above make up the 49 processors.
        if (seen.insert(processor).second && processor->filters().empty()) ++empty_chains;
    }
    EXPECT_EQ(empty_chains, 34);
}

TEST(Registry, KeysAreExactAndCaseSensitive) {
    const FileProcessor registry;
    for (const char* key : {".r", ".c", ".cpp", ".py", ".m", ".v", ".hs-boot", "Dockerfile",
                            "GNUmakefile", "makefile", "Makefile"}) {
        EXPECT_TRUE(registry.has_interest(key)) << key;
    }
    // The empty key matters as well: a file without an extension must not find a processor through
    // it.
    for (const char* key : {"", ".R", ".C", ".CPP", ".PY", "py", "dockerfile", "DOCKERFILE",
                            "MAKEFILE", "GnuMakefile", ".java ", "Dockerfile.dev"}) {
        EXPECT_FALSE(registry.has_interest(key)) << key;
    }
}

// Takes the file by non-const reference because reading updates its counters.
std::vector<std::string> kept_lines(const FileProcessor& registry, FileInfo& file) {
    std::vector<std::string> kept;
    for (const auto line : registry.process(file)) kept.emplace_back(line);
    return kept;
}

TEST(Registry, SelectsByWholeNameFirstThenByExtension) {
    const testing::TempDir dir;
    const FileProcessor registry;
    // This text tells the chains apart: a stripping chain keeps only "x", a C-style chain without
    // stripping also keeps the empty line, and an empty chain keeps all three lines.
    const std::string body = "// c\n\nx\n";
    const struct {
        std::string name;
        std::string extension;  // as discovery would have split it
        std::vector<std::string> kept;
    } cases[] = {
        {"a.m", ".m", {"x\n"}},                     // Objective-C chain
        {"a.v", ".v", {"// c\n", "\n", "x\n"}},     // V, empty chain
        {"Makefile", ".java", {"// c\n", "\n", "x\n"}},  // whole name wins over the extension
        {".makefile", "", {"// c\n", "\n", "x\n"}},
        {".go", "", {"x\n"}},
    };
    for (const auto& c : cases) {
        // The second argument matches no key, so the whole name used for the lookup has to come
        // from the path.
        FileInfo file(dir.write(c.name, body), "ignored", c.extension);
        EXPECT_THAT(kept_lines(registry, file), ElementsAreArray(c.kept)) << c.name;
    }
}

TEST(Registry, FileWithoutProcessorYieldsNothingAndIsNeverOpened) {
    const FileProcessor registry;
    const testing::TempDir dir;
    // None of these exist: opening one would fail.
    for (const char* name : {"Makefile.am", "Dockerfile.dev", "a.txt", "README"}) {
        // The extension is passed as empty even for "a.txt", so only the whole name could find a
        // processor here.
        FileInfo file(dir.at(name), name, "");
        EXPECT_TRUE(kept_lines(registry, file).empty()) << name;
        EXPECT_EQ(file.blank_lines() + file.comment_lines(), 0) << name;
    }
}

TEST(Registry, TwoRegistriesShareNoObjects) {
    // Both registries stay alive through the comparisons; otherwise a freed address could be used
    // again and look shared.
    const FileProcessor first;
    const FileProcessor second;
    EXPECT_EQ(first.print_processors(), second.print_processors());
    for (const auto& key : first.print_processors()) {
        const auto* a = first.get_cached_processor(key);
        const auto* b = second.get_cached_processor(key);
        EXPECT_NE(a, b) << key;
        // Checked before the loop, which uses the same index for both chains.
        ASSERT_EQ(a->filters().size(), b->filters().size()) << key;
        for (std::size_t i = 0; i < a->filters().size(); ++i) {
            EXPECT_NE(a->filters()[i].get(), b->filters()[i].get()) << key;
            EXPECT_EQ(typeid(*a->filters()[i]), typeid(*b->filters()[i])) << key;
        }
    }
}

}  // namespace
}  // namespace velloran
