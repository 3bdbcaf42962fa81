#include "run/open_watch.hpp"

#include <sys/inotify.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace velloran::testing {

OpenWatch::OpenWatch(const std::string& root)
    : inotify_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (!inotify_.is_open()) throw std::runtime_error("inotify_init1 failed");
    watch(root);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_symlink() && entry.is_directory()) watch(entry.path().string());
    }
}

void OpenWatch::watch(const std::string& folder) {
    // Closes are watched too, though not reported: the kernel merges an event into the one
    // before it when the two are alike, so two opens of a file in a row would count as one.
    const int descriptor = ::inotify_add_watch(inotify_.get(), folder.c_str(), IN_OPEN | IN_CLOSE);
    if (descriptor < 0) {
        throw std::runtime_error("cannot watch " + folder + ": " + std::strerror(errno));
    }
    folders_[descriptor] = folder;
}

std::vector<std::string> OpenWatch::opened_files() {
    std::vector<std::string> files;
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(inotify_.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && errno == EAGAIN) return files;
        if (count <= 0) throw std::runtime_error("cannot read the inotify events");
        for (ssize_t at = 0; at < count;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->mask & IN_Q_OVERFLOW) throw std::runtime_error("inotify events were lost");
            if ((event->mask & IN_OPEN) && !(event->mask & IN_ISDIR) && event->len > 0) {
                files.push_back(folders_.at(event->wd) + "/" + event->name);
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

}  // namespace velloran::testing
