#include "exhibit/pdf_writer.hpp"

#include <algorithm>
#include <cctype>

namespace velloran::exhibit {

bool is_pdf_name(std::string_view name) noexcept {
    constexpr std::string_view extension = ".pdf";
    if (name.size() < extension.size()) return false;
    return std::ranges::equal(name.substr(name.size() - extension.size()), extension,
                              [](char a, char b) {
                                  return std::tolower(static_cast<unsigned char>(a)) == b;
                              });
}

}  // namespace velloran::exhibit
