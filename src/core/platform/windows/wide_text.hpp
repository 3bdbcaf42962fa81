#pragma once

// UTF-8 inside, UTF-16 at the Windows API.

#include <optional>
#include <string>
#include <string_view>

namespace velloran::windows {

// Nothing when `text` is not UTF-8.
std::optional<std::wstring> wide_of(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string utf8_of(std::wstring_view text);

// The path the wide API takes for a UTF-8 path: made absolute against the current folder,
// separators as backslashes, "." and ".." resolved, and with the \\?\ prefix, so that paths
// longer than MAX_PATH work. Nothing when `path` is not UTF-8 or names nothing Windows
// could reach.
std::optional<std::wstring> api_path(std::string_view path);

}  // namespace velloran::windows
