#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "file_info.hpp"
#include "selection/selection_settings.hpp"

namespace velloran::exhibit {

// The selection each file's text is judged by once it is read. A file put in anyway
// (SelectionSettings::include_anyway) is judged with the rules for machine-made and
// no-program text off: it is still decoded, keyed for copies and its lines sorted.
class TextJudging {
public:
    // `files` in the order the run reads them; `project_root` as the walk wrote it.
    TextJudging(const selection::SelectionSettings& selection, const FileList& files,
                const std::string& project_root);

    const selection::SelectionSettings& for_file(std::size_t index) const;

private:
    const selection::SelectionSettings& selection_;
    selection::SelectionSettings forced_selection_;
    std::vector<bool> forced_;
};

}  // namespace velloran::exhibit
