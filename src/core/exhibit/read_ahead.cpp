#include "exhibit/read_ahead.hpp"

#include <utility>

namespace velloran::exhibit {
namespace {

// A buffer grown by a large file is given back once it is used, so the slots' memory stays
// near the read-ahead limit however large one file was.
constexpr std::size_t kept_buffer_size = 1 << 20;

}  // namespace

ReadAhead::ReadAhead(std::function<const std::string&(std::size_t)> path, std::size_t count,
                     std::size_t files_ahead, std::size_t bytes_ahead)
    : path_(std::move(path)),
      count_(count),
      bytes_limit_(bytes_ahead),
      // One slot more than the files ahead: the file last handed out keeps its slot.
      slots_(files_ahead + 1),
      thread_([this] { read_all(); }) {}

ReadAhead::~ReadAhead() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

// File `file` may be read when its slot is free (the file before it in that slot has been
// used and let go) and the bytes held leave room, or when it is the next to be used.
bool ReadAhead::has_room_for(std::size_t file) const {
    if (file == next_to_use_) return true;
    return file - next_to_use_ < slots_.size() - 1 && bytes_held_ < bytes_limit_;
}

void ReadAhead::read_all() {
    for (std::size_t file = 0; file < count_; ++file) {
        Slot& slot = slots_[file % slots_.size()];
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return stopping_ || has_room_for(file); });
            if (stopping_) return;
        }
        std::string_view bytes;
        std::exception_ptr error;
        try {
            bytes = slot.reader.read(path_(file));
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            slot.bytes = bytes;
            slot.error = error;
            slot.ready = true;
            bytes_held_ += bytes.size();
        }
        changed_.notify_all();
    }
}

std::string_view ReadAhead::next() {
    std::unique_lock lock(mutex_);
    if (next_to_use_ > 0) {
        // The file handed out before is let go now.
        Slot& used = slots_[(next_to_use_ - 1) % slots_.size()];
        bytes_held_ -= used.bytes.size();
        used.bytes = {};
        used.ready = false;
        used.reader.release_if_larger_than(kept_buffer_size);
    }
    Slot& slot = slots_[next_to_use_ % slots_.size()];
    changed_.wait(lock, [&] { return slot.ready; });
    ++next_to_use_;
    const std::exception_ptr error = slot.error;
    const std::string_view bytes = slot.bytes;
    lock.unlock();
    changed_.notify_all();
    if (error) std::rethrow_exception(error);
    return bytes;
}

}  // namespace velloran::exhibit
