#include "held_console.hpp"

namespace velloran::testing {

HeldConsole::HeldConsole(std::chrono::milliseconds hold_limit)
    : buffer_(hold_limit), original_(std::cout.rdbuf(&buffer_)) {}

HeldConsole::~HeldConsole() {
    buffer_.resume();
    std::cout.rdbuf(original_);
}

bool HeldConsole::wait(std::chrono::milliseconds timeout) {
    return buffer_.reached.tryAcquire(1, static_cast<int>(timeout.count()));
}

std::string HeldConsole::Buffer::text() const {
    const std::lock_guard lock(mutex_);
    return text_;
}

HeldConsole::Buffer::int_type HeldConsole::Buffer::overflow(int_type character) {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    const char text = traits_type::to_char_type(character);
    xsputn(&text, 1);
    return character;
}

std::streamsize HeldConsole::Buffer::xsputn(const char* text, std::streamsize count) {
    hold_first();
    const std::lock_guard lock(mutex_);
    text_.append(text, static_cast<std::size_t>(count));
    return count;
}

// Only the first write is held; the ones after it, from any thread, go straight through.
void HeldConsole::Buffer::hold_first() {
    {
        const std::lock_guard lock(mutex_);
        if (held_) return;
        held_ = true;
    }
    reached.release();
    resumed_.tryAcquire(1, static_cast<int>(hold_limit_.count()));
}

}  // namespace velloran::testing
