#include "platform/out_of_memory.hpp"

#include <new>

namespace velloran {

OutOfMemory::OutOfMemory(const std::string& path)
    : std::runtime_error("ran out of memory while working on \"" + path + "\""), path_(path) {}

std::exception_ptr failure_on_file(const std::string& path) noexcept {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        // The message is small beside what failed to fit; should it not fit either, the
        // bad_alloc its making throws stands in for it.
        try {
            return std::make_exception_ptr(OutOfMemory(path));
        } catch (...) {
            return std::current_exception();
        }
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace velloran
