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
        for (FileInfo& file : files) slots_.push_back({.outcome = {.file = std::move(file)}});
    }
    work_ready_.notify_all();
    outcome_ready_.notify_all();
}

void ReadingPool::close_input() {
    {
        const std::lock_guard lock(mutex_);
        input_closed_ = true;
    }
    work_ready_.notify_all();
    outcome_ready_.notify_all();
}

std::optional<FileOutcome> ReadingPool::take_next(std::uint64_t extracted) {
    std::unique_lock lock(mutex_);
    lines_taken_ = extracted;
    run_is_at_front_ = true;
    work_ready_.notify_all();
    outcome_ready_.wait(lock, [this] {
        return slots_.empty() ? input_closed_ : slots_.front().done;
    });
    if (slots_.empty()) return std::nullopt;

    Slot& front = slots_.front();
    FileOutcome outcome = std::move(front.outcome);
    // Until the run says how many lines this file gave, it may have given all it can.
    lines_taken_ = saturating_sum(extracted, front.line_bound.value_or(unbounded));
    run_is_at_front_ = false;
    bytes_ahead_ -= std::min<std::uint64_t>(bytes_ahead_, outcome.kept_text.size());
    slots_.pop_front();
    --next_to_start_;
    lock.unlock();
    work_ready_.notify_all();
    return outcome;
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
    rest.reserve(slots_.size());
    for (Slot& slot : slots_) {
        rest.push_back(slot.started ? unread_copy(slot.outcome.file)
                                    : std::move(slot.outcome.file));
    }
    slots_.clear();
    next_to_start_ = 0;
    return rest;
}

void ReadingPool::read_files() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_ready_.wait(lock, [this] {
            return stopping_ || may_start_next() || nothing_left_to_start();
        });
        if (stopping_ || !may_start_next()) return;
        Slot& slot = slots_[next_to_start_++];
        slot.started = true;
        lock.unlock();
        read_file_ahead(reading_, slot.outcome, [this, &slot](std::uint64_t size) {
            {
                const std::lock_guard opened(mutex_);
                slot.line_bound = size;
            }
            work_ready_.notify_all();
        });
        lock.lock();
        finish(slot);
    }
}

void ReadingPool::finish(Slot& slot) {
    const FileOutcome& outcome = slot.outcome;
    if (outcome.failure) {
        slot.line_bound = unbounded;
    } else if (!outcome.read_in_turn) {
        slot.line_bound = outcome.kept_lines;
    }
    bytes_ahead_ += outcome.kept_text.size();
    slot.done = true;
    work_ready_.notify_all();
    outcome_ready_.notify_all();
}

bool ReadingPool::nothing_left_to_start() const {
    return input_closed_ && next_to_start_ >= slots_.size();
}

// Whether the run is sure to open the next file not yet started: it is at that file, or the
// files before it cannot give all the lines the run still wants.
bool ReadingPool::may_start_next() const {
    const std::size_t index = next_to_start_;
    if (index >= slots_.size()) return false;
    if (index == 0 && run_is_at_front_) return true;
    if (index >= max_files_ahead || bytes_ahead_ >= max_bytes_ahead) return false;
    bool all_known = true;
    const std::uint64_t lines = lines_before(index, all_known);
    // A failed file bounds nothing: the run stops there.
    return all_known && lines < lines_needed_.value_or(unbounded);
}

// The lines the run may have taken once it is done with the files before `index`.
std::uint64_t ReadingPool::lines_before(std::size_t index, bool& all_known) const {
    std::uint64_t lines = lines_taken_;
    for (std::size_t i = 0; i < index && lines != unbounded; ++i) {
        if (!slots_[i].line_bound) {
            all_known = false;
            return lines;
        }
        lines = saturating_sum(lines, *slots_[i].line_bound);
    }
    return lines;
}

}  // namespace velloran
