#include "languages/language_parts.hpp"
#include "languages/language_syntax.hpp"

namespace velloran::languages {
namespace {

using namespace syntax;
constexpr Role markup = Role::markup;

// Markup, layouts and templates, alphabetically by name. Their text holds lone apostrophes
// (`Don't`), so only languages whose code is marked out have quotes.
constexpr Language table[] = {
    {.name = "ASP.NET", .role = markup, .extensions = {".aspx", ".ascx", ".asax", ".master"},
     .block_comments = {server_page_block, html_block}},
    // Razor pages: markup with C# in it.
    {.name = "C#", .role = markup, .extensions = {".cshtml", ".razor"}, .line_comments = {"//"},
     .block_comments = {razor_block, html_block, c_block}, .strings = c_quotes},
    {.name = "ERB", .role = markup, .extensions = {".erb"},
     .block_comments = {BlockComment{"<%#", "%>"}, html_block}},
    // `-#` is a silent comment, `/` at a line's start an HTML one; the lines indented below
    // either are comments too, which markers cannot tell.
    {.name = "Haml", .role = markup, .extensions = {".haml"}, .line_comments = {"-#", "/"}},
    {.name = "HTML", .role = markup, .extensions = {".html", ".htm", ".xhtml"},
     .block_comments = {html_block}},
    // Templates of any text, not only HTML: only the template's own comments.
    {.name = "Jinja", .role = markup, .extensions = {".j2", ".jinja", ".jinja2"},
     .block_comments = {template_block}},
    {.name = "JSP", .role = markup, .extensions = {".jsp", ".jspf"}, .line_comments = {"//"},
     .block_comments = {server_page_block, html_block, c_block}, .strings = c_quotes},
    // `//-` is left out of the page, `//` written into it as an HTML comment; as in Haml, the
    // indented lines below are not seen.
    {.name = "Pug", .role = markup, .extensions = {".pug", ".jade"}, .line_comments = {"//"}},
    // A declarative layout of a window, with JavaScript in its bindings.
    {.name = "QML", .role = markup, .extensions = {".qml"}, .line_comments = {"//"},
     .block_comments = {c_block}, .strings = script_strings},
    {.name = "Twig", .role = markup, .extensions = {".twig"},
     .block_comments = {template_block, html_block}},
    // Velocity's templates, which code generators fill in.
    {.name = "Velocity", .role = markup, .extensions = {".vm", ".vtl"}, .line_comments = {"##"},
     .block_comments = {BlockComment{"#*", "*#"}}},
    {.name = "Visual Basic", .role = markup, .extensions = {".vbhtml"}, .line_comments = {"'"},
     .block_comments = {razor_block, html_block}},
    {.name = "WXML", .role = markup, .extensions = {".wxml"}, .block_comments = {html_block}},
    {.name = "XML", .role = markup, .extensions = {".xml", ".xsl", ".xslt", ".xaml"},
     .block_comments = {html_block}},
};

}  // namespace

std::span<const Language> markup_languages() noexcept { return table; }

}  // namespace velloran::languages
