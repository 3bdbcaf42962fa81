#include "docx/wordprocessing/run.hpp"

#include <string>

namespace velloran::docx {

Element Run::append_element(std::string_view name) {
    return Element(run_.append_child(std::string(name).c_str()));
}

}  // namespace velloran::docx
