#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include "file_info.hpp"
#include "reading/file_outcome.hpp"
#include "reading/read_file_ahead.hpp"

namespace velloran {

// Threads that read and filter files ahead of the run, which takes their outcomes one file
// after the other, in the order the files were handed in.
//
// A thread opens a file only when the run is sure to open it too: the run is at that file
// already, or the lines it still wants exceed what the files before it can keep (the size of
// each file still being read, the exact count of each one read). So a run that stops at its
// line limit has opened no file after the one where the limit was met, whatever was read
// ahead. Nothing is begun after a file known to have failed, since the run stops there; a
// file that fails part-way may have let later ones begin before its failure was known.
//
// What is read ahead is bounded: at most max_files_ahead files and about max_bytes_ahead
// bytes of kept text wait for the run.
//
// A file that fails, out of memory too, fails in its turn; a thread that fails otherwise
// (memory for the pool's own lists) stops the pool, and take_ready() throws its failure.
class ReadingPool {
public:
    static constexpr std::size_t max_files_ahead = 256;
    static constexpr std::uint64_t max_bytes_ahead = 16 << 20;
    // A thread takes this many files at a time, and a run waiting for files read ahead is
    // woken once this many are ready in order, or no more will be soon: waking a thread for
    // each file costs more than reading it.
    static constexpr std::size_t files_per_batch = 16;
    static constexpr std::size_t files_per_wake = 32;

    // `lines_needed`: the line count at which the run stops; none when it reads everything.
    ReadingPool(const AheadReading& reading, std::optional<std::uint64_t> lines_needed,
                unsigned threads);
    ~ReadingPool();
    ReadingPool(const ReadingPool&) = delete;
    ReadingPool& operator=(const ReadingPool&) = delete;

    // More files, in order after those already handed in.
    void add_files(FileList&& files);
    // No more files will come.
    void close_input();

    // The outcomes of the next files, in order, at least one, once they are read; none when
    // every file handed in was taken and no more will come. `extracted` is the count of
    // lines the run has taken so far: the run goes on to the next file because it wants
    // more. Outcomes the run then does not use stand for files it never reached.
    std::deque<FileOutcome> take_ready(std::uint64_t extracted);

    // Stops reading ahead; waits for the threads to finish the files they are reading.
    void stop();
    // After stop() and close_input(): appends the files not taken to `files`, in order, as
    // they were handed in.
    void take_rest(FileList& files);

private:
    struct Slot {
        FileOutcome outcome;
        bool done = false;
        // How many lines the file can give the run: its size while it is read, then its
        // exact count; none before it is open, and none once it failed, since the run
        // stops there.
        std::optional<std::uint64_t> line_bound{};
        bool failed = false;
        // The bound as the thread reading the file found it, before it is published.
        std::uint64_t size_at_open = 0;
    };

    void read_files() noexcept;
    void read_batches();
    void claim_batch(std::vector<Slot*>& batch);
    std::size_t open_batch(const std::vector<Slot*>& batch,
                           std::vector<std::optional<KeptLines>>& lines,
                           std::uint64_t lines_before) const;
    void publish_opened(std::vector<Slot*>& batch, std::size_t opened);
    void finish(Slot& slot);
    bool may_start_next() const;
    bool nothing_left_to_start() const;
    bool run_may_go_on() const;

    const AheadReading reading_;
    const std::optional<std::uint64_t> lines_needed_;

    mutable std::mutex mutex_;
    std::condition_variable work_ready_;
    std::condition_variable outcome_ready_;
    // The files begun, from the one the run takes next; a deque keeps a slot in place while
    // a thread reads into it and others are added or taken.
    std::deque<Slot> begun_;
    // The files after them, not yet begun.
    std::deque<FileInfo> waiting_;
    // The lines the run has taken before the first file not taken, or a bound of them
    // while it is still taking the file before.
    std::uint64_t lines_taken_ = 0;
    // Over the files begun: the sum of their known bounds, how many are not open yet, and
    // how many failed. With them a thread tells in constant time whether it may begin the
    // next file.
    std::uint64_t lines_ahead_ = 0;
    std::size_t unopened_ahead_ = 0;
    std::size_t failed_ahead_ = 0;
    bool run_is_at_front_ = false;
    // How many files from the front of begun_ are read, and how many are being read.
    std::size_t ready_ = 0;
    std::size_t being_read_ = 0;
    std::uint64_t bytes_ahead_ = 0;
    bool input_closed_ = false;
    bool stopping_ = false;
    // What made a thread fail outside the files' own failures.
    std::exception_ptr failure_{};
    std::vector<std::jthread> threads_;
};

}  // namespace velloran
