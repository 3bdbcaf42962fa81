#include "reading/reading_pool.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace velloran {
namespace {

constexpr std::uint64_t unbounded = std::numeric_limits<std::uint64_t>::max();

std::uint64_t saturating_sum(std::uint64_t a, std::uint64_t b) noexcept {
    return b > unbounded - a ? unbounded : a + b;
}

FileInfo unread_copy(const FileInfo& file) {
    return {file.file_path(), file.file_name(), file.file_extension()};
}

}  // namespace

ReadingPool::ReadingPool(const AheadReading& reading, std::optional<std::uint64_t> lines_needed,
                         unsigned threads)
    : reading_(reading), lines_needed_(lines_needed) {
    threads_.reserve(std::max(threads, 1u));
    for (unsigned i = 0; i < std::max(threads, 1u); ++i) {
        threads_.emplace_back([this] { read_files(); });
    }
}

ReadingPool::~ReadingPool() { stop(); }

void ReadingPool::add_files(std::vector<FileInfo>&& files) {
    {
        const std::lock_guard lock(mutex_);
        std::ranges::move(files, std::back_inserter(waiting_));
    }
    work_ready_.notify_all();
}

void ReadingPool::close_input() {
    {
        const std::lock_guard lock(mutex_);
        input_closed_ = true;
    }
    work_ready_.notify_all();
    outcome_ready_.notify_all();
}

std::deque<FileOutcome> ReadingPool::take_ready(std::uint64_t extracted) {
    std::unique_lock lock(mutex_);
    lines_taken_ = extracted;
    run_is_at_front_ = true;
    work_ready_.notify_all();
    outcome_ready_.wait(lock, [this] { return run_may_go_on(); });

    std::deque<FileOutcome> ready;
    for (; ready_ > 0; --ready_) {
        Slot& front = begun_.front();
        if (front.failed) {
            --failed_ahead_;
            lines_taken_ = unbounded;  // the run stops there
        } else if (lines_needed_) {
            // Until the run says how many lines these files gave, they may have given all.
            lines_ahead_ -= *front.line_bound;
            lines_taken_ = saturating_sum(lines_taken_, *front.line_bound);
        }
        bytes_ahead_ -= front.outcome.kept_text.size();
        ready.push_back(std::move(front.outcome));
        begun_.pop_front();
    }
    run_is_at_front_ = false;
    lock.unlock();
    work_ready_.notify_all();
    return ready;
}

void ReadingPool::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_ready_.notify_all();
    for (std::jthread& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
}

std::vector<FileInfo> ReadingPool::take_rest() {
    const std::lock_guard lock(mutex_);
    std::vector<FileInfo> rest;
    rest.reserve(begun_.size() + waiting_.size());
    for (const Slot& slot : begun_) rest.push_back(unread_copy(slot.outcome.file));
    std::ranges::move(waiting_, std::back_inserter(rest));
    begun_.clear();
    waiting_.clear();
    return rest;
}

void ReadingPool::read_files() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_ready_.wait(lock, [this] {
            return stopping_ || may_start_next() || nothing_left_to_start();
        });
        if (stopping_ || !may_start_next()) return;
        Slot& slot = start_next();
        lock.unlock();
        read_file_ahead(reading_, slot.outcome,
                        [this, &slot](std::uint64_t size) { opened(slot, size); });
        lock.lock();
        finish(slot);
    }
}

ReadingPool::Slot& ReadingPool::start_next() {
    begun_.push_back({.outcome = {.file = std::move(waiting_.front())}});
    waiting_.pop_front();
    ++being_read_;
    if (lines_needed_) ++unopened_ahead_;
    return begun_.back();
}

// Only a run with a line limit weighs what the files begun can give.
void ReadingPool::opened(Slot& slot, std::uint64_t size) {
    if (!lines_needed_) return;
    {
        const std::lock_guard lock(mutex_);
        slot.line_bound = size;
        --unopened_ahead_;
        lines_ahead_ += size;
    }
    work_ready_.notify_all();
}

void ReadingPool::finish(Slot& slot) {
    const FileOutcome& outcome = slot.outcome;
    if (outcome.failure) {
        slot.failed = true;
        ++failed_ahead_;
    }
    if (lines_needed_) {
        if (!slot.line_bound) --unopened_ahead_;  // it failed to open
        const std::uint64_t bound = slot.line_bound.value_or(0);
        if (outcome.failure) {
            lines_ahead_ -= bound;
        } else if (!outcome.read_in_turn) {
            lines_ahead_ = lines_ahead_ - bound + outcome.kept_lines;
            slot.line_bound = outcome.kept_lines;
        }
    }
    bytes_ahead_ += outcome.kept_text.size();
    slot.done = true;
    --being_read_;
    while (ready_ < begun_.size() && begun_[ready_].done) ++ready_;
    // An exact count below the size may let the next file begin.
    if (lines_needed_) work_ready_.notify_all();
    if (run_may_go_on()) outcome_ready_.notify_all();
}

bool ReadingPool::nothing_left_to_start() const { return input_closed_ && waiting_.empty(); }

// Whether the run is sure to open the next file not yet begun: it is at that file, or the
// files before it cannot give all the lines the run still wants. A failed file bounds
// nothing: the run stops there.
bool ReadingPool::may_start_next() const {
    if (waiting_.empty()) return false;
    if (begun_.empty() && run_is_at_front_) return true;
    if (failed_ahead_ > 0) return false;
    if (begun_.size() >= max_files_ahead || bytes_ahead_ >= max_bytes_ahead) return false;
    if (!lines_needed_) return true;
    return unopened_ahead_ == 0 && saturating_sum(lines_taken_, lines_ahead_) < *lines_needed_;
}

// Whether the run, waiting for outcomes, should wake: the files read in order are many, or
// no more are coming soon; or there is nothing left to read at all.
bool ReadingPool::run_may_go_on() const {
    if (ready_ == 0) return begun_.empty() && waiting_.empty() && input_closed_;
    return ready_ >= files_per_wake || being_read_ == 0 || !may_start_next();
}

}  // namespace velloran
