#include "memory_file.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace velloran::fuzz {

MemoryFile::MemoryFile(std::string_view bytes) : fd_(::memfd_create("fuzz-input", MFD_CLOEXEC)) {
    if (!fd_.is_open()) throw std::system_error(errno, std::generic_category(), "memfd_create");
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd_.get(), bytes.data() + written, bytes.size() - written);
        if (count < 0) throw std::system_error(errno, std::generic_category(), "write");
        written += static_cast<std::size_t>(count);
    }
    path_ = "/proc/self/fd/" + std::to_string(fd_.get());
}

}  // namespace velloran::fuzz
