#include <cerrno>
#include <system_error>

#include "platform/system_error_text.hpp"

namespace velloran {

// The C runtime's words, but for a file another program holds open, which Windows reports
// as a sharing violation: the user is told what to do about it.
std::string system_error_text(int error) {
    if (error == ETXTBSY) {
        return "another program has it open (a document open in Word or WPS, say): close it "
               "there and try again";
    }
    return std::generic_category().message(error);
}

}  // namespace velloran
