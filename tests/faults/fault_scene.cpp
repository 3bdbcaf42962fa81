/*
 * Builds a small project in a temporary folder, with an earlier document in place, and checks a
 * failed run against it. The constructor keeps that document's bytes in memory, and
 * `expect_clean_failure` compares both them and a fresh `listing()` with what the run left.
 */
#include "faults/fault_scene.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "testing/docx_package.hpp"

namespace velloran::testing {

FaultScene::FaultScene() {
    std::string code;
    for (int i = 0; i < 400; ++i) {
        const std::string number = std::to_string(i);
        code += "int value_";
        code += number + " = " + number + ";\n";
    }
    dir_.write("project/main.c", "// the entry\nint main(void) { return 0; }\n");
    dir_.write("project/values.c", code);
    // A real document, so that a reader would notice a half-written replacement.
    earlier_document_ = read_file(template_path());
    dir_.write("project/code.docx", earlier_document_);
}

std::vector<std::string> FaultScene::listing() const {
    std::vector<std::string> entries;
    // Folders, pipes and other non-regular entries get no size: "project" stands alone, while
    // main.c gives "project/main.c 42".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.path())) {
        std::string line = entry.path().lexically_relative(dir_.path()).string();
        if (entry.is_regular_file()) line.append(" ").append(std::to_string(entry.file_size()));
        entries.push_back(line);
    }
    // The iterator's order is unspecified, so two listings compare equal only once sorted.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Take `listing_before` after the scene's last deliberate change, or that change counts as the
// run's.
void FaultScene::expect_clean_failure(const ProgramResult& result, const std::string& path,
                                      const std::vector<std::string>& listing_before) const {
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_THAT(result.err, ::testing::StartsWith("velloran-cli: error: "));
    EXPECT_THAT(result.err, ::testing::HasSubstr("\"" + path + "\""));
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_THAT(result.out, ::testing::Not(::testing::HasSubstr("The extraction is done.")));
    EXPECT_EQ(listing(), listing_before);
    // The listing shows only sizes; an overwrite of equal length is caught here.
    EXPECT_EQ(read_file(document()), earlier_document_);
}

}  // namespace velloran::testing
