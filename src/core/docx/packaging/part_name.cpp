/*
 * Works on part names as plain text, without asking whether such a part exists. folder is the base
 * for the others: relationships_part puts "_rels/" after it, and resolve reads relative targets
 * from it.
 */
#include "docx/packaging/part_name.hpp"

#include <vector>

#include "text/ascii_case.hpp"

namespace velloran::docx::part_name {
bool same(std::string_view a, std::string_view b) noexcept {
    return text::equal_ignoring_case(a, b);
}

std::string_view folder(std::string_view part) {
    const auto slash = part.rfind('/');
    // The slash is kept, so a folder can be joined to a name directly and its size is where the
    // last segment begins.
    return slash == std::string_view::npos ? std::string_view{} : part.substr(0, slash + 1);
}

std::string relationships_part(std::string_view source_part) {
    const std::string_view dir = folder(source_part);
    return std::string(dir) + "_rels/" + std::string(source_part.substr(dir.size())) + ".rels";
}

std::string resolve(std::string_view source_part, std::string_view target) {
    // An absolute target loses its slash and ignores the source's folder. From
    // "word/document.xml", "../media/./a.png" is joined to "word/../media/./a.png" and comes out
    // as "media/a.png".
    std::string joined = target.starts_with('/') ? std::string(target.substr(1))
                                                 : std::string(folder(source_part)) + std::string(target);
    // These are views into joined, which must stay unchanged until the result is built.
    std::vector<std::string_view> segments;
    std::string_view rest = joined;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") {
            // A ".." at the root is dropped, so a target cannot climb above the package.
            if (!segments.empty()) segments.pop_back();
            continue;
        }
        segments.push_back(segment);
    }
    std::string resolved;
    for (const auto segment : segments) {
        if (!resolved.empty()) resolved += '/';
        resolved += segment;
    }
    return resolved;
}

std::string absolute(std::string_view part) { return std::string("/").append(part); }

}  // namespace velloran::docx::part_name
