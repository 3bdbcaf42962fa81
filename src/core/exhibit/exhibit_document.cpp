#include "exhibit/exhibit_document.hpp"

#include <stdexcept>

namespace velloran::exhibit {

void write_exhibit_document(const ExhibitLines&, std::string_view, std::string_view,
                            const std::filesystem::path&) {
    throw std::logic_error("not built yet");
}

}  // namespace velloran::exhibit
