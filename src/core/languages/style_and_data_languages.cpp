/*
 * Constant tables pair the file extensions of style sheet and data languages with the comment and
 * string forms those languages use. The two accessors at the end give the tables out as views. A
 * field left out of a row keeps its default: GraphQL names no block comments, and XML neither line
 * comments nor strings. CSS has two rows because `//` is a line comment for `.scss` but not for
 * `.css`.
 */
#include "languages/language_parts.hpp"
#include "languages/language_syntax.hpp"

namespace velloran::languages {
namespace {

using namespace syntax;

// Style sheets, alphabetically by name; `.less`, `.sass` and `.scss` are named CSS.
constexpr Language style_table[] = {
    {.name = "CSS", .role = Role::styles, .extensions = {".css"}, .block_comments = {c_block},
     .strings = c_quotes},
    {.name = "CSS", .role = Role::styles, .extensions = {".less", ".sass", ".scss"},
     .line_comments = {"//"}, .block_comments = {c_block}, .strings = c_quotes},
    {.name = "WXSS", .role = Role::styles, .extensions = {".wxss"}, .block_comments = {c_block},
     .strings = c_quotes},
};

// Queries and the schemas of data and messages, alphabetically by name.
constexpr Language data_table[] = {
    {.name = "FlatBuffers", .role = Role::data, .extensions = {".fbs"},
     .line_comments = {"//"}, .block_comments = {c_block}, .strings = double_quotes},
    {.name = "GraphQL", .role = Role::data, .extensions = {".graphql", ".gql"},
     .line_comments = {"#"}, .strings = graphql_strings},
    {.name = "Protocol Buffers", .role = Role::data, .extensions = {".proto"},
     .line_comments = {"//"}, .block_comments = {c_block}, .strings = c_quotes},
    {.name = "SQL", .role = Role::data,
     .extensions = {".sql", ".pls", ".plsql", ".pks", ".pkb", ".pck"}, .line_comments = {"--"},
     .block_comments = {c_block}, .strings = sql_strings},
    {.name = "Thrift", .role = Role::data, .extensions = {".thrift"},
     .line_comments = {"//", "#"}, .block_comments = {c_block}, .strings = c_quotes},
    {.name = "XML", .role = Role::data, .extensions = {".xsd"}, .block_comments = {html_block}},
};

}  // namespace

// The table has static storage, so the span stays valid after the call and its length follows the
// rows.
std::span<const Language> style_languages() noexcept { return style_table; }
std::span<const Language> data_languages() noexcept { return data_table; }

}  // namespace velloran::languages
