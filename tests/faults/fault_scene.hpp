#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_program.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace velloran::testing {

// A project with source code and, at its default output path, a document from an earlier
// run, all in a temporary folder; and the checks that every failed run must pass.
class FaultScene {
public:
    FaultScene();

    const TempDir& dir() const noexcept { return dir_; }
    std::string project() const { return dir_.at("project"); }
    std::string source(std::string_view name) const {
        return dir_.at("project/" + std::string(name));
    }
    // The earlier document, at the default output path.
    std::string document() const { return dir_.at("project/code.docx"); }

    // Every path in the folder, with the size of each file, sorted: a temporary file left
    // behind or a document written anywhere shows here.
    std::vector<std::string> listing() const;

    // The run failed with exit status 1 and one error line that names `path`, wrote no
    // document, left the earlier one byte for byte as it was and left no temporary file.
    void expect_clean_failure(const ProgramResult& result, const std::string& path,
                              const std::vector<std::string>& listing_before) const;

private:
    TempDir dir_;
    std::string earlier_document_;
};

}  // namespace velloran::testing
