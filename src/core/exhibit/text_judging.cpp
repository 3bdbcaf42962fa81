#include "exhibit/text_judging.hpp"

#include <filesystem>

#include "platform/native_path.hpp"
#include "selection/forced_inclusions.hpp"

namespace velloran::exhibit {

TextJudging::TextJudging(const selection::SelectionSettings& selection, const FileList& files,
                         const std::string& project_root)
    : selection_(selection), forced_selection_(selection) {
    forced_selection_.smart_select = false;
    forced_selection_.program_only = false;
    const selection::ForcedInclusions forced(selection.include_anyway);
    if (forced.empty()) return;
    forced_.reserve(files.size());
    for (const FileInfo& file : files) {
        const std::string relative = generic_text_of_path(
            path_of_text(file.file_path()).lexically_proximate(path_of_text(project_root)));
        forced_.push_back(forced.covers(relative));
    }
}

const selection::SelectionSettings& TextJudging::for_file(std::size_t index) const {
    return index < forced_.size() && forced_[index] ? forced_selection_ : selection_;
}

}  // namespace velloran::exhibit
