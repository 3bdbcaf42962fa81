// The exhibit in program order on real trees: the entry first, program logic on the first and
// the last pages, everything else between, and the report saying so.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "exhibit/exhibit_outcome.hpp"

namespace velloran::exhibit {
namespace {

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A class of `lines` code lines that no other file repeats.
std::string java_class(const std::string& name, int lines) {
    std::string text = "package com.shop;\npublic class " + name + " {\n";
    for (int i = 0; i < lines; ++i) {
        text += "    int " + name + "_" + std::to_string(i) + " = " + std::to_string(i) + ";\n";
    }
    return text + "}\n";
}

std::string lines_of(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line + std::to_string(i) + "\n";
    return text;
}

// A Spring Boot back end: its build file and resources come first in path order.
void write_back_end(const testing::TempDir& dir) {
    dir.write("pom.xml", "<project>\n" + lines_of("  <dependency>x", 300) +
                             "</project>\n");
    dir.write("src/main/resources/application.yml", lines_of("key: value", 80));
    dir.write("src/main/resources/templates/index.html", lines_of("<p>text</p>", 600));
    dir.write("src/main/java/com/shop/ShopApplication.java",
              "package com.shop;\n@SpringBootApplication\npublic class ShopApplication {\n"
              "    public static void main(String[] args) { run(args); }\n}\n");
    for (int i = 0; i < 8; ++i) {
        const std::string name = "Service" + std::to_string(i);
        dir.write("src/main/java/com/shop/service/" + name + ".java", java_class(name, 500));
    }
}

TEST(ExhibitProgramOrder, BothHalvesAreProgramLogicAndTheLastPageEndsAFile) {
    const testing::TempDir dir;
    write_back_end(dir);
    const testing::ExhibitOutcome run = testing::run_exhibit(testing::dry_run_settings(dir));
    ASSERT_EQ(run.texts.size(), 3000u);
    EXPECT_EQ(run.sources.front(), "src/main/java/com/shop/ShopApplication.java:1");
    EXPECT_THAT(run.sources, Each(AllOf(StartsWith("src/main/java/"), HasSubstr(".java:"))));
    EXPECT_EQ(run.sources.back(), "src/main/java/com/shop/service/Service7.java:503");
    // Everything else still counts in the program, between the logic's two ends.
    EXPECT_TRUE(run.files_in.contains("pom.xml"));
    EXPECT_TRUE(run.files_in.contains("src/main/resources/templates/index.html"));
    // The list of files, after what the applicant needs, gives each file's role.
    EXPECT_THAT(run.report, HasSubstr("<project>/pom.xml : 302 lines (build and configuration)\n"));
    EXPECT_THAT(run.report, HasSubstr("/index.html : 600 lines (markup and templates)\n"));
    EXPECT_LT(run.report.find("Pages 31-60:"), run.report.find("Files that contributed"));
    EXPECT_THAT(run.report, HasSubstr("First file: src/main/java/com/shop/ShopApplication.java "
                                      "(the program's entry, recognised by its content)\n"));
    EXPECT_THAT(run.report, HasSubstr("Order: program order"));
    EXPECT_THAT(run.report, HasSubstr("Pages 1-30: program logic from 4 files\n"));
    EXPECT_THAT(run.report, HasSubstr("Pages 31-60: program logic from 3 files\n"));
}

TEST(ExhibitProgramOrder, PathOrderKeepsThePathsAndTheSameProgramSize) {
    const testing::TempDir dir;
    write_back_end(dir);
    exhibit::ExhibitSettings settings = testing::dry_run_settings(dir);
    const testing::ExhibitOutcome program = testing::run_exhibit(settings);
    settings.order = ExhibitOrder::path;
    const testing::ExhibitOutcome path = testing::run_exhibit(settings);
    // By name alone, a template is taken for the entry, and the build file follows it.
    EXPECT_EQ(path.sources.front(), "src/main/resources/templates/index.html:1");
    EXPECT_EQ(path.sources[600], "pom.xml:1");
    EXPECT_THAT(path.report, HasSubstr("Order: path order"));
    EXPECT_THAT(path.report, HasSubstr("Pages 1-30: program logic from 3 files; markup and "
                                       "templates from 1 file; build and configuration from "
                                       "1 file\n"));
    const auto size_line = [](const std::string& report) {
        const auto at = report.find("Program size:");
        return report.substr(at, report.find('\n', at) - at);
    };
    EXPECT_EQ(size_line(program.report), size_line(path.report));
    EXPECT_EQ(program.files_in, path.files_in);
}

TEST(ExhibitProgramOrder, LittleLogicGoesToBothEndsOfAShortProgram) {
    const testing::TempDir dir;
    dir.write("config.yml", lines_of("a: b", 10));
    dir.write("app/templates/page.html", lines_of("<b>x</b>", 10));
    dir.write("app/views.py", lines_of("view = ", 40));
    dir.write("app/models.py", lines_of("model = ", 40));
    dir.write("run.py", "import app\nif __name__ == \"__main__\":\n    app.run()\n");
    const testing::ExhibitOutcome run = testing::run_exhibit(testing::dry_run_settings(dir));
    EXPECT_EQ(run.sources.front(), "run.py:1");
    EXPECT_THAT(run.sources[3], StartsWith("app/models.py:"));
    EXPECT_THAT(run.sources[43], StartsWith("config.yml:"));
    EXPECT_THAT(run.sources[53], StartsWith("app/templates/page.html:"));
    EXPECT_THAT(run.sources[63], StartsWith("app/views.py:"));
    EXPECT_THAT(run.sources.back(), EndsWith("app/views.py:40"));
    EXPECT_THAT(run.report, HasSubstr("Pages 1-3: program logic from 3 files; markup and "
                                      "templates from 1 file; build and configuration from "
                                      "1 file\n"));
}

}  // namespace
}  // namespace velloran::exhibit
