#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velloran {

// Runs `work(i, slot)` for i = 0 .. count - 1 on threads of its own, ahead of the caller,
// who takes the slots in order. At most `ahead` items wait, and the threads take no more
// while the bytes held (as `work` reports them) exceed `bytes_ahead`; the item the caller
// waits for is always begun. `work` must not throw.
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
        for (unsigned i = 0; i < std::max(threads, 1u); ++i) {
            threads_.emplace_back([this] { run(); });
        }
    }

    ~OrderedPool() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        work_ready_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    OrderedPool(const OrderedPool&) = delete;
    OrderedPool& operator=(const OrderedPool&) = delete;

    // The slot of the next item once its work is done, valid until the next call.
    Slot& next() {
        if (run_left_ == 0) wait_for_a_run();
        --run_left_;
        return entry_of(caller_next_++).slot;
    }

private:
    struct Entry {
        Slot slot{};
        std::size_t bytes = 0;
        bool done = false;
    };
    static constexpr std::size_t items_per_take = 4;
    static constexpr std::size_t items_per_wake = 16;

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
            entry.done = false;
        }
        if (threads_waiting_ > 0 && has_room_for_a_take()) work_ready_.notify_all();
        caller_waits_ = true;
        run_done_.wait(lock, [this] { return run_is_done(); });
        caller_waits_ = false;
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

    void run() {
        std::vector<std::size_t> taken;
        std::vector<std::size_t> bytes;
        std::unique_lock lock(mutex_);
        for (;;) {
            ++threads_waiting_;
            work_ready_.wait(lock, [this] {
                return stopping_ || may_begin() || next_to_begin_ >= count_;
            });
            --threads_waiting_;
            if (stopping_ || next_to_begin_ >= count_) return;
            taken.clear();
            while (taken.size() < items_per_take && may_begin()) taken.push_back(next_to_begin_++);
            lock.unlock();
            bytes.clear();
            for (const std::size_t item : taken) bytes.push_back(work_(item, entry_of(item).slot));
            lock.lock();
            for (std::size_t i = 0; i < taken.size(); ++i) {
                Entry& entry = entry_of(taken[i]);
                entry.bytes = bytes[i];
                bytes_held_ += bytes[i];
                entry.done = true;
            }
            if (caller_waits_ && run_is_done()) run_done_.notify_one();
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
    std::vector<std::thread> threads_;  // last: started once everything else is in place
};

}  // namespace velloran
