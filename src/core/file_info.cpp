#include "file_info.hpp"

#include <utility>

namespace velloran {

FileInfo::FileInfo(std::string file_path, std::string file_name, std::string file_extension)
    : file_path_(std::move(file_path)),
      file_name_(std::move(file_name)),
      file_extension_(std::move(file_extension)) {}

void FileInfo::mark_comment_block_start(std::string_view end_marker) noexcept {
    is_in_comment_block_ = true;
    block_end_marker_ = end_marker;
}

void FileInfo::mark_comment_block_end() noexcept {
    is_in_comment_block_ = false;
    block_end_marker_ = {};
}

}  // namespace velloran
