#pragma once

#include <string_view>

namespace velloran::testing {

// A file of an older Chinese project, saved in GBK: Chinese comments and Chinese strings.
inline constexpr std::string_view gbk_source =
    "// \xD3\xC3\xBB\xA7\xB9\xDC\xC0\xED\r\n"  // // 用户管理
    "class User {\r\n"
    "    // \xCE\xCA\xBA\xF2\xD3\xEF\r\n"  // // 问候语
    "    String greeting = \"\xC4\xE3\xBA\xC3\xA3\xAC\xCA\xC0\xBD\xE7\";\r\n"  // 你好，世界
    "    String name = \"\xD3\xC3\xBB\xA7\xC3\xFB\";\r\n"                      // 用户名
    "}\r\n";

// The lines of gbk_source that go into a document, decoded.
inline constexpr std::string_view gbk_source_code[] = {
    "class User {",
    "    String greeting = \"你好，世界\";",
    "    String name = \"用户名\";",
    "}",
};

}  // namespace velloran::testing
