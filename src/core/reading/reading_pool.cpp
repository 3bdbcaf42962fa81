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

}  // namespace

ReadingPool::ReadingPool(const AheadReading& reading, std::optional<std::uint64_t> lines_needed,
                         unsigned threads)
    : reading_(reading), lines_needed_(lines_needed) {
    try {
        threads_.reserve(std::max(threads, 1u));
        for (unsigned i = 0; i < std::max(threads, 1u); ++i) {
            threads_.emplace_back([this] { read_files(); });
        }
    } catch (...) {
        stop();  // the threads started wait for work until told to stop
        throw;
    }
}

ReadingPool::~ReadingPool() { stop(); }

void ReadingPool::add_files(FileList&& files) {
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
    outcome_ready_.wait(lock, [this] { return failure_ || run_may_go_on(); });
    if (failure_) std::rethrow_exception(failure_);

    std::deque<FileOutcome> ready;
    for (; ready_ > 0; --ready_) {
        Slot& front = begun_.front();
        // First, so that a failure to make room leaves the pool as it was.
        ready.push_back(std::move(front.outcome));
        if (front.failed) {
            --failed_ahead_;
            lines_taken_ = unbounded;  // the run stops there
        } else if (lines_needed_) {
            // Until the run says how many lines these files gave, they may have given all.
            lines_ahead_ -= *front.line_bound;
            lines_taken_ = saturating_sum(lines_taken_, *front.line_bound);
        }
        bytes_ahead_ -= ready.back().kept_text.size();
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

void ReadingPool::take_rest(FileList& files) {
    const std::lock_guard lock(mutex_);
    files.reserve(files.size() + begun_.size() + waiting_.size());
    for (const Slot& slot : begun_) files.push_back(slot.outcome.file.unread());
    std::ranges::move(waiting_, std::back_inserter(files));
    begun_.clear();
    waiting_.clear();
}

// The failures of reading a file are its outcome's, for the run to meet in the file's turn.
// Any other failure of a thread (memory for the pool's own lists) stops the pool, and the
// run meets it at once.
void ReadingPool::read_files() noexcept {
    try {
        read_batches();
    } catch (...) {
        const std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
        stopping_ = true;
        work_ready_.notify_all();
        outcome_ready_.notify_all();
    }
}

void ReadingPool::read_batches() {
    std::vector<Slot*> batch;
    std::vector<std::optional<KeptLines>> lines;
    batch.reserve(files_per_batch);
    lines.reserve(files_per_batch);
    std::unique_lock lock(mutex_);
    for (;;) {
        work_ready_.wait(lock, [this] {
            return stopping_ || may_start_next() || nothing_left_to_start();
        });
        if (stopping_ || !may_start_next()) return;
        const std::uint64_t lines_before = saturating_sum(lines_taken_, lines_ahead_);
        claim_batch(batch);
        lock.unlock();
        const std::size_t opened = open_batch(batch, lines, lines_before);
        lock.lock();
        publish_opened(batch, opened);
        lock.unlock();
        work_ready_.notify_all();
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (lines[i]) {
                read_opened_file(reading_, *lines[i], batch[i]->size_at_open, batch[i]->outcome);
            }
        }
        lines.clear();
        lock.lock();
        for (Slot* slot : batch) finish(*slot);
        if (lines_needed_) work_ready_.notify_all();  // exact counts may let more files begin
        if (run_may_go_on()) outcome_ready_.notify_all();
    }
}

// The next files in order, as many as a batch holds and the bounds on what waits allow.
void ReadingPool::claim_batch(std::vector<Slot*>& batch) {
    const std::size_t room = begun_.size() < max_files_ahead ? max_files_ahead - begun_.size() : 1;
    const std::size_t count = std::min({files_per_batch, waiting_.size(), room});
    batch.clear();
    for (std::size_t i = 0; i < count; ++i) {
        begun_.push_back({.outcome = {.file = std::move(waiting_.front())}});
        waiting_.pop_front();
        batch.push_back(&begun_.back());
    }
    being_read_ += count;
    if (lines_needed_) unopened_ahead_ += count;
}

// Opens the files of a batch in order, each only while the run is sure to reach it: the
// first was judged so before it was claimed; each later one by the bounds of those before
// it. With a line limit, stops after a file that fails. Gives how many were opened.
std::size_t ReadingPool::open_batch(const std::vector<Slot*>& batch,
                                    std::vector<std::optional<KeptLines>>& lines,
                                    std::uint64_t lines_before) const {
    std::uint64_t lines_reached = lines_before;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (i > 0 && lines_reached >= lines_needed_.value_or(unbounded)) return i;
        Slot& slot = *batch[i];
        lines.push_back(open_file_ahead(reading_, slot.outcome, slot.size_at_open));
        if (slot.outcome.failure && lines_needed_) return i + 1;
        lines_reached = saturating_sum(lines_reached, slot.size_at_open);
    }
    return batch.size();
}

// What the opened files can give now weighs on what may begin next; the files of the batch
// not opened go back to wait, in order, for a later turn.
void ReadingPool::publish_opened(std::vector<Slot*>& batch, std::size_t opened) {
    for (std::size_t i = 0; i < opened; ++i) {
        Slot& slot = *batch[i];
        if (slot.outcome.failure) {
            slot.failed = true;
            ++failed_ahead_;
        }
        if (!lines_needed_) continue;
        --unopened_ahead_;
        if (slot.failed) continue;
        slot.line_bound = slot.size_at_open;
        lines_ahead_ += slot.size_at_open;
    }
    // Only a run with a line limit leaves files unopened, and nothing was begun after them
    // meanwhile: they kept every other thread from beginning one.
    for (std::size_t i = batch.size(); i > opened; --i) {
        waiting_.push_front(std::move(begun_.back().outcome.file));
        begun_.pop_back();
        --being_read_;
        --unopened_ahead_;
    }
    batch.resize(opened);
}

void ReadingPool::finish(Slot& slot) {
    const FileOutcome& outcome = slot.outcome;
    if (outcome.failure && !slot.failed) {
        slot.failed = true;
        ++failed_ahead_;
        lines_ahead_ -= slot.line_bound.value_or(0);
        slot.line_bound.reset();
    } else if (lines_needed_ && !outcome.failure && !outcome.read_in_turn) {
        lines_ahead_ = lines_ahead_ - *slot.line_bound + outcome.kept_lines;
        slot.line_bound = outcome.kept_lines;
    }
    bytes_ahead_ += outcome.kept_text.size();
    slot.done = true;
    --being_read_;
    while (ready_ < begun_.size() && begun_[ready_].done) ++ready_;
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
// no more are coming soon (none is being read and none may begin); or there is nothing left
// to read at all.
bool ReadingPool::run_may_go_on() const {
    if (ready_ == 0) return begun_.empty() && waiting_.empty() && input_closed_;
    return ready_ >= files_per_wake || (being_read_ == 0 && !may_start_next());
}

}  // namespace velloran
