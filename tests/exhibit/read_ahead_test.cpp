// Reading ahead hands the files over in their order with their bytes, fails a file in its
// turn, and stops cleanly part-way, whatever its limits.
#include "exhibit/read_ahead.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "processors/source_read_error.hpp"
#include "support/temp_dir.hpp"

namespace velloran::exhibit {
namespace {

struct Limits {
    std::string name;
    std::size_t files_ahead;
    std::size_t bytes_ahead;
};

class ReadAheadTest : public ::testing::TestWithParam<Limits> {
protected:
    // Files 0..count-1 hold "file i" repeated i times; one in `missing` is never written.
    std::vector<std::string> make_files(std::size_t count, std::size_t missing = SIZE_MAX) {
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < count; ++i) {
            std::string name = std::to_string(i);
            name.append(".c");
            paths.push_back(i == missing ? dir_.at(name) : dir_.write(name, content(i)));
        }
        return paths;
    }
    static std::string content(std::size_t i) {
        std::string line = std::to_string(i);
        line.push_back('\n');
        std::string text;
        for (std::size_t k = 0; k < i; ++k) text.append(line);
        return text;
    }
    testing::TempDir dir_;
};

TEST_P(ReadAheadTest, HandsEveryFileOverInOrder) {
    const auto paths = make_files(200);
    ReadAhead ahead([&paths](std::size_t i) -> const std::string& { return paths[i]; },
                    paths.size(), GetParam().files_ahead, GetParam().bytes_ahead);
    for (std::size_t i = 0; i < paths.size(); ++i) ASSERT_EQ(ahead.next(), content(i)) << i;
}

TEST_P(ReadAheadTest, FailsAFileInItsTurnAndGoesOn) {
    const auto paths = make_files(50, 20);
    ReadAhead ahead([&paths](std::size_t i) -> const std::string& { return paths[i]; },
                    paths.size(), GetParam().files_ahead, GetParam().bytes_ahead);
    for (std::size_t i = 0; i < 20; ++i) ASSERT_EQ(ahead.next(), content(i));
    try {
        ahead.next();
        FAIL() << "the missing file was read";
    } catch (const SourceReadError& error) {
        EXPECT_EQ(error.path(), paths[20]);
    }
    EXPECT_EQ(ahead.next(), content(21));
}

TEST_P(ReadAheadTest, StopsPartWay) {
    const auto paths = make_files(300);
    ReadAhead ahead([&paths](std::size_t i) -> const std::string& { return paths[i]; },
                    paths.size(), GetParam().files_ahead, GetParam().bytes_ahead);
    EXPECT_EQ(ahead.next(), content(0));
    EXPECT_EQ(ahead.next(), content(1));
}  // the destructor stops the reading thread while files remain

INSTANTIATE_TEST_SUITE_P(
    Limits, ReadAheadTest,
    ::testing::Values(Limits{"Default", ReadAhead::default_files_ahead,
                             ReadAhead::default_bytes_ahead},
                      Limits{"OneFileAhead", 1, ReadAhead::default_bytes_ahead},
                      Limits{"OneByteAhead", 8, 1}, Limits{"TwoFilesAhead", 2, 100}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velloran::exhibit
