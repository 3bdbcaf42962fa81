#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace velloran::selection {

// Something in a printed line that should not reach a public office.
struct SensitiveFinding {
    enum class Kind {
        email_address,
        phone_number,
        private_key,
        access_token,
        password_literal,
    };

    Kind kind;
    // Where it stands in the line, in bytes, so that the caller can quote or mask it.
    std::size_t offset;
    std::size_t length;

    friend bool operator==(const SensitiveFinding&, const SensitiveFinding&) = default;
};

// The kind as the report names it, e.g. "e-mail address".
std::string_view describe(SensitiveFinding::Kind kind);

// E-mail addresses, phone numbers (Chinese mobile and landline numbers, international
// numbers written with their "+" and groups), private key headers, access tokens (AWS,
// GitHub, Slack, "sk-" API keys, JSON web tokens) and passwords or secrets assigned a
// non-empty quoted literal, found in one `line`, left to right. A warning only: nothing is
// changed. The patterns are tight so that ordinary code (version numbers, long numeric
// literals, "@2x.png", comparisons with a password) raises no alarm.
std::vector<SensitiveFinding> find_sensitive_data(std::string_view line);

}  // namespace velloran::selection
