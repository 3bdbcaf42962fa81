#pragma once

#include <QSemaphore>

#include <chrono>
#include <iostream>
#include <mutex>
#include <streambuf>
#include <string>

namespace velloran::testing {

// Everything written to std::cout while the object lives, kept instead of printed; the first
// write is held, on the thread that makes it, until `resume`. A run on a thread of its own
// stops there, at its first line, while the test looks at the window. A write held longer
// than `hold_limit` goes on by itself, so that a run on the test's own thread, which no one
// can resume, ends in a failed check instead of a hang.
class HeldConsole {
public:
    explicit HeldConsole(std::chrono::milliseconds hold_limit = std::chrono::seconds(20));
    // Resumes a write still held, then restores std::cout.
    ~HeldConsole();
    HeldConsole(const HeldConsole&) = delete;
    HeldConsole& operator=(const HeldConsole&) = delete;

    // Waits until the first write is held (or was held and let go); false after `timeout`.
    bool wait(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    void resume() { buffer_.resume(); }
    std::string text() const { return buffer_.text(); }

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(std::chrono::milliseconds hold_limit) : hold_limit_(hold_limit) {}
        void resume() { resumed_.release(); }
        std::string text() const;
        QSemaphore reached;

    protected:
        int_type overflow(int_type character) override;
        std::streamsize xsputn(const char* text, std::streamsize count) override;

    private:
        void hold_first();

        std::chrono::milliseconds hold_limit_;
        QSemaphore resumed_;
        mutable std::mutex mutex_;
        bool held_ = false;
        std::string text_;
    };

    Buffer buffer_;
    std::streambuf* original_;
};

}  // namespace velloran::testing
