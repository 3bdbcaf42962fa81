// The ordered pool hands every item over in order with its own work done, whatever its
// limits and however many threads work, and stops cleanly part-way. What an item's work
// throws, running out of memory too, comes to the caller in that item's turn.
#include "reading/ordered_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <stdexcept>
#include <string>

namespace velloran {
namespace {

struct Limits {
    std::string name;
    unsigned threads;
    std::size_t ahead;
    std::size_t bytes_ahead;
};

struct Item {
    std::size_t index = SIZE_MAX;
    std::string text;
};

// Item i holds i copies of its number; the bytes it reports are its text's size.
std::size_t fill(std::size_t i, Item& item) {
    item.index = i;
    item.text.clear();
    for (std::size_t k = 0; k < i % 50; ++k) item.text += std::to_string(i);
    return item.text.size();
}

class OrderedPoolTest : public ::testing::TestWithParam<Limits> {};

TEST_P(OrderedPoolTest, HandsEveryItemOverInOrderWithItsWorkDone) {
    const Limits& limits = GetParam();
    OrderedPool<Item> pool(2000, limits.threads, limits.ahead, limits.bytes_ahead, fill);
    for (std::size_t i = 0; i < 2000; ++i) {
        const Item& item = pool.next();
        ASSERT_EQ(item.index, i);
        Item expected;
        fill(i, expected);
        ASSERT_EQ(item.text, expected.text);
    }
}

TEST_P(OrderedPoolTest, NeverWorksMoreThanItsLimitAhead) {
    const Limits& limits = GetParam();
    std::atomic<std::size_t> begun{0};
    std::atomic<std::size_t> taken{0};
    std::atomic<bool> within_limit{true};
    OrderedPool<Item> pool(500, limits.threads, limits.ahead, SIZE_MAX,
                           [&](std::size_t i, Item& item) {
                               // Item i may begin once item i - ahead - 1 was let go, which
                               // is no later than when the caller asked for item i - ahead.
                               if (i > taken + limits.ahead) within_limit = false;
                               ++begun;
                               return fill(i, item);
                           });
    for (; taken < 500; ++taken) pool.next();
    EXPECT_TRUE(within_limit);
    EXPECT_EQ(begun, 500u);
}

TEST_P(OrderedPoolTest, StopsPartWay) {
    const Limits& limits = GetParam();
    OrderedPool<Item> pool(100000, limits.threads, limits.ahead, limits.bytes_ahead, fill);
    EXPECT_EQ(pool.next().index, 0u);
    EXPECT_EQ(pool.next().index, 1u);
}  // the destructor stops the threads while items remain

TEST_P(OrderedPoolTest, ThrowsWhatAnItemsWorkThrewInThatItemsTurn) {
    const Limits& limits = GetParam();
    const auto fails = [](std::size_t i) { return i % 7 == 3; };
    OrderedPool<Item> pool(2000, limits.threads, limits.ahead, limits.bytes_ahead,
                           [&](std::size_t i, Item& item) -> std::size_t {
                               if (fails(i)) throw std::bad_alloc();
                               return fill(i, item);
                           });
    for (std::size_t i = 0; i < 2000; ++i) {
        if (fails(i)) {
            ASSERT_THROW(pool.next(), std::bad_alloc) << "item " << i;
        } else {
            ASSERT_EQ(pool.next().index, i);
        }
    }
}

TEST_P(OrderedPoolTest, StopsAtAFailedItem) {
    const Limits& limits = GetParam();
    OrderedPool<Item> pool(100000, limits.threads, limits.ahead, limits.bytes_ahead,
                           [](std::size_t i, Item& item) -> std::size_t {
                               if (i == 5) throw std::runtime_error("item 5 failed");
                               return fill(i, item);
                           });
    for (std::size_t i = 0; i < 5; ++i) ASSERT_EQ(pool.next().index, i);
    EXPECT_THROW(pool.next(), std::runtime_error);
}  // as a run does: it goes no further, and the destructor stops the threads

INSTANTIATE_TEST_SUITE_P(Limits, OrderedPoolTest,
                         ::testing::Values(Limits{"OneThread", 1, 64, 8 << 20},
                                           Limits{"FourThreads", 4, 64, 8 << 20},
                                           Limits{"OneItemAhead", 3, 1, 8 << 20},
                                           Limits{"OneByteAhead", 2, 8, 1},
                                           Limits{"TwoItemsAhead", 2, 2, 100}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velloran
