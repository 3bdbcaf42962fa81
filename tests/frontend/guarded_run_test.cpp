// What the guarded run makes of a run that fails: its outcome, its text and the warnings it
// found up to the failure. Running out of memory for real is shown end to end by the fault
// tests (tests/faults/memory_faults_test.cpp); here only what reaches the front end.
#include "guarded_run.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velloran {
namespace {

using ::testing::ElementsAre;

// A run that fails with what `Failure` is, after printing one line and finding one warning.
template <typename Failure>
class FailingRun {
public:
    FailingRun(const std::string& text, std::ostream& console) : text_(text), console_(console) {}
    void run() {
        console_ << "started\n";
        throw Failure(text_);
    }
    std::vector<std::string> warnings() const { return {"a warning found before the failure"}; }

private:
    std::string text_;
    std::ostream& console_;
};

class BadAlloc : public std::bad_alloc {
public:
    explicit BadAlloc(const std::string&) {}
};

TEST(GuardedRun, RunningOutOfMemoryWithNoFileKnownSaysSoInPlainWords) {
    std::ostringstream console;
    const ExtractionOutcome outcome = run_guarded<FailingRun<BadAlloc>>(std::string(), console);
    EXPECT_EQ(outcome.status, ExtractionOutcome::Status::failed);
    EXPECT_EQ(outcome.failure, "ran out of memory");
    EXPECT_THAT(outcome.warnings, ElementsAre("a warning found before the failure"));
    EXPECT_EQ(console.str(), "started\n");
}

TEST(GuardedRun, AnyOtherFailureIsShownByItsOwnText) {
    std::ostringstream console;
    const ExtractionOutcome outcome = run_guarded<FailingRun<std::runtime_error>>(
        std::string("ran out of memory while working on \"/p/big.c\""), console);
    EXPECT_EQ(outcome.status, ExtractionOutcome::Status::failed);
    EXPECT_EQ(outcome.failure, "ran out of memory while working on \"/p/big.c\"");
    EXPECT_THAT(outcome.warnings, ElementsAre("a warning found before the failure"));
}

}  // namespace
}  // namespace velloran
