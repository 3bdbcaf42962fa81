#pragma once

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velloran {

// Runs `work(i, slot)` for i = 0 .. count - 1 on threads of its own, ahead of the caller,
// who takes the slots in order. At most `ahead` items wait, and the threads take no more
// while the bytes held (as `work` reports them) exceed `bytes_ahead`; the item the caller
// waits for is always begun.
//
// What `work` throws for an item (std::bad_alloc too) is thrown by next() in that item's
// turn; should a thread fail outside the work, next() throws that at once. Either way the
// threads go on no further than their items in hand, and the process goes on.
//
// Threads take a few items at a time, and the caller takes a run of items done at once:
// waking a thread, or waiting for a lock, costs more than the work on one small file.
template <class Slot>
class OrderedPool {
public:
    // Returns the bytes the slot now holds.
    using Work = std::function<std::size_t(std::size_t item, Slot& slot)>;

    OrderedPool(std::size_t count, unsigned threads, std::size_t ahead, std::size_t bytes_ahead,
                Work work)
        : count_(count), bytes_limit_(bytes_ahead), work_(std::move(work)), slots_(ahead + 1) {
        try {
            threads_.reserve(std::max(threads, 1u));
            for (unsigned i = 0; i < std::max(threads, 1u); ++i) {
                threads_.emplace_back([this] { run(); });
            }
        } catch (...) {
            stop();  // the threads started must not outlive the pool that failed
            throw;
        }
    }

    ~OrderedPool() { stop(); }

    OrderedPool(const OrderedPool&) = delete;
    OrderedPool& operator=(const OrderedPool&) = delete;

    // The slot of the next item once its work is done, valid until the next call.
    Slot& next() {
        if (run_left_ == 0) wait_for_a_run();
        --run_left_;
        Entry& entry = entry_of(caller_next_++);
        if (entry.failure) std::rethrow_exception(entry.failure);
        return entry.slot;
    }

private:
    static constexpr std::size_t items_per_take = 4;
    static constexpr std::size_t items_per_wake = 16;

    struct Entry {
        Slot slot{};
        std::size_t bytes = 0;
        std::exception_ptr failure{};
        bool done = false;
    };
    // What a thread takes at once; fixed in size, so that taking items allocates nothing.
    struct Take {
        std::size_t count = 0;
        std::array<std::size_t, items_per_take> items{};
        std::array<std::size_t, items_per_take> bytes{};
        std::array<std::exception_ptr, items_per_take> failures{};
    };

    Entry& entry_of(std::size_t item) { return slots_[item % slots_.size()]; }
    const Entry& entry_of(std::size_t item) const { return slots_[item % slots_.size()]; }

    // Lets go of every item handed out, then waits until a run of items is done.
    void wait_for_a_run() {
        std::unique_lock lock(mutex_);
        handed_out_ = caller_next_;
        for (; released_ < handed_out_; ++released_) {
            Entry& entry = entry_of(released_);
            bytes_held_ -= entry.bytes;
            entry.bytes = 0;
            entry.failure = nullptr;
            entry.done = false;
        }
        if (threads_waiting_ > 0 && has_room_for_a_take()) work_ready_.notify_all();
        caller_waits_ = true;
        run_done_.wait(lock, [this] { return pool_failure_ || run_is_done(); });
        caller_waits_ = false;
        if (pool_failure_) std::rethrow_exception(pool_failure_);
        run_left_ = done_from(handed_out_);
    }

    std::size_t done_from(std::size_t item) const {
        std::size_t done = 0;
        while (item + done < next_to_begin_ && entry_of(item + done).done) ++done;
        return done;
    }

    // The caller goes on once a run of items is done, or every item begun before the next
    // not done is, and no more may begin for now.
    bool run_is_done() const {
        const std::size_t done = done_from(handed_out_);
        if (done >= items_per_wake) return true;
        return done > 0 && handed_out_ + done == next_to_begin_ && !may_begin();
    }

    // The next item may begin: the caller waits for it, or its slot is free and the bytes
    // held leave room.
    bool may_begin() const {
        if (next_to_begin_ >= count_) return false;
        if (next_to_begin_ == handed_out_) return true;
        return next_to_begin_ - released_ < slots_.size() - 1 && bytes_held_ < bytes_limit_;
    }

    bool has_room_for_a_take() const {
        if (next_to_begin_ >= count_ || next_to_begin_ == handed_out_) return true;
        return next_to_begin_ - released_ + items_per_take < slots_.size() &&
               bytes_held_ < bytes_limit_;
    }

    void stop() noexcept {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        work_ready_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    // A thread's failure outside the work stops every thread and is the caller's at once.
    void run() noexcept {
        try {
            work_on_items();
        } catch (...) {
            const std::lock_guard lock(mutex_);
            if (!pool_failure_) pool_failure_ = std::current_exception();
            stopping_ = true;
            work_ready_.notify_all();
            run_done_.notify_one();
        }
    }

    void work_on_items() {
        Take take;
        std::unique_lock lock(mutex_);
        for (;;) {
            ++threads_waiting_;
            work_ready_.wait(lock, [this] {
                return stopping_ || may_begin() || next_to_begin_ >= count_;
            });
            --threads_waiting_;
            if (stopping_ || next_to_begin_ >= count_) return;
            take.count = 0;
            while (take.count < items_per_take && may_begin()) {
                take.items[take.count++] = next_to_begin_++;
            }
            lock.unlock();
            for (std::size_t i = 0; i < take.count; ++i) work_on(take, i);
            lock.lock();
            for (std::size_t i = 0; i < take.count; ++i) {
                Entry& entry = entry_of(take.items[i]);
                entry.bytes = take.bytes[i];
                entry.failure = std::move(take.failures[i]);
                bytes_held_ += take.bytes[i];
                entry.done = true;
            }
            if (caller_waits_ && run_is_done()) run_done_.notify_one();
        }
    }

    void work_on(Take& take, std::size_t i) noexcept {
        try {
            take.bytes[i] = work_(take.items[i], entry_of(take.items[i]).slot);
        } catch (...) {
            take.bytes[i] = 0;
            take.failures[i] = std::current_exception();
        }
    }

    const std::size_t count_;
    const std::size_t bytes_limit_;
    const Work work_;
    std::vector<Entry> slots_;
    std::mutex mutex_;
    std::condition_variable work_ready_;
    std::condition_variable run_done_;
    std::size_t next_to_begin_ = 0;
    std::size_t handed_out_ = 0;  // the items the caller had taken when it last asked
    std::size_t released_ = 0;    // the items whose slots are free again
    // The caller's own: the next item it takes, and the done items it may take without
    // asking.
    std::size_t caller_next_ = 0;
    std::size_t run_left_ = 0;
    std::size_t bytes_held_ = 0;
    unsigned threads_waiting_ = 0;
    bool caller_waits_ = false;
    bool stopping_ = false;
    std::exception_ptr pool_failure_{};
    std::vector<std::thread> threads_;  // last: started once everything else is in place
};

}  // namespace velloran
