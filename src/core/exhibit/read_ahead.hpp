#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "exhibit/source_file_reader.hpp"

namespace velloran::exhibit {

// Reads a list of files whole, in order, on a thread of its own, ahead of their use: waiting
// for the system to open and copy a file overlaps the work on the files before it. Memory
// stays bounded: at most `files_ahead` files and `bytes_ahead` bytes are held ahead (a
// larger file is read alone, once every file before it has been used).
//
// Files later in the list may be opened before an earlier one is used: only for runs that
// read every file anyway. A file that cannot be read fails in its turn, with the error its
// reading threw, so the first failure is the same as when reading one file after another.
class ReadAhead {
public:
    static constexpr std::size_t default_files_ahead = 64;
    static constexpr std::size_t default_bytes_ahead = 8 << 20;

    // `path(i)` names file i of `count`; it is called on the reading thread and must stay
    // valid and unchanged while this object lives.
    ReadAhead(std::function<const std::string&(std::size_t)> path, std::size_t count,
              std::size_t files_ahead = default_files_ahead,
              std::size_t bytes_ahead = default_bytes_ahead);
    // Stops the reading thread after the file it is reading, and waits for it.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The bytes of the next file in the list, valid until the next call. Throws what reading
    // that file threw (SourceReadError).
    std::string_view next();

private:
    struct Slot {
        SourceFileReader reader;
        std::string_view bytes;
        std::exception_ptr error;
        bool ready = false;
    };

    void read_all();
    bool has_room_for(std::size_t file) const;

    std::function<const std::string&(std::size_t)> path_;
    std::size_t count_;
    std::size_t bytes_limit_;
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t next_to_use_ = 0;  // the file next() hands out next
    std::size_t bytes_held_ = 0;   // of the files read and not yet let go
    bool stopping_ = false;
    std::thread thread_;  // last: started once everything else is in place
};

}  // namespace velloran::exhibit
