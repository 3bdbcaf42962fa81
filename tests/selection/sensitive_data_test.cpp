// Personal data and secrets in printed lines: what is found, and what ordinary code is not.
#include "selection/sensitive_data.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace velloran::selection {
namespace {

using Kind = SensitiveFinding::Kind;

struct Found {
    Kind kind;
    std::string text;

    friend bool operator==(const Found&, const Found&) = default;
};

std::vector<Found> found_in(std::string_view line) {
    std::vector<Found> found;
    for (const SensitiveFinding& finding : find_sensitive_data(line)) {
        found.push_back({finding.kind, std::string(line.substr(finding.offset, finding.length))});
    }
    return found;
}

TEST(SensitiveData, Hits) {
    const struct {
        std::string_view line;
        std::vector<Found> found;
    } cases[] = {
        {.line = "// Contact: zhang.san@example.com.cn",
         .found = {{Kind::email_address, "zhang.san@example.com.cn"}}},
        {.line = "mail = \"a+b@mail-host.org\";",
         .found = {{Kind::email_address, "a+b@mail-host.org"}}},
        {.line = "phone = 13812345678;", .found = {{Kind::phone_number, "13812345678"}}},
        {.line = "tel: +86 19912345678", .found = {{Kind::phone_number, "+86 19912345678"}}},
        {.line = "call 010-12345678 now", .found = {{Kind::phone_number, "010-12345678"}}},
        {.line = "(0755) 1234567", .found = {{Kind::phone_number, "(0755) 1234567"}}},
        {.line = "us: +1 415 555 2671", .found = {{Kind::phone_number, "+1 415 555 2671"}}},
        {.line = "uk: +44 20 7946 0958", .found = {{Kind::phone_number, "+44 20 7946 0958"}}},
        {.line = "-----BEGIN RSA PRIVATE KEY-----",
         .found = {{Kind::private_key, "-----BEGIN RSA PRIVATE KEY-----"}}},
        {.line = "\"-----BEGIN PRIVATE KEY-----\\n\"",
         .found = {{Kind::private_key, "-----BEGIN PRIVATE KEY-----"}}},
        {.line = "-----BEGIN OPENSSH PRIVATE KEY-----",
         .found = {{Kind::private_key, "-----BEGIN OPENSSH PRIVATE KEY-----"}}},
        {.line = "-----BEGIN PGP PRIVATE KEY BLOCK-----",
         .found = {{Kind::private_key, "-----BEGIN PGP PRIVATE KEY BLOCK-----"}}},
        {.line = "key_id = AKIAIOSFODNN7EXAMPLE",
         .found = {{Kind::access_token, "AKIAIOSFODNN7EXAMPLE"}}},
        {.line = "auth ghp_abcdefghijklmnopqrstuvwxyz0123456789",
         .found = {{Kind::access_token, "ghp_abcdefghijklmnopqrstuvwxyz0123456789"}}},
        {.line = "github_pat_11ABCDEFG0123456789_abcdefghijklmnop",
         .found = {{Kind::access_token, "github_pat_11ABCDEFG0123456789_abcdefghijklmnop"}}},
        {.line = "slack xoxb-123456789012-abcdefghij",
         .found = {{Kind::access_token, "xoxb-123456789012-abcdefghij"}}},
        {.line = "use sk-proj-Ab3dEf6hIj9kLmN0pQrStUv",
         .found = {{Kind::access_token, "sk-proj-Ab3dEf6hIj9kLmN0pQrStUv"}}},
        {.line = "Bearer eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0In0.sig_nature-1",
         .found = {{Kind::access_token, "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0In0.sig_nature-1"}}},
        {.line = "password = \"hunter22\"",
         .found = {{Kind::password_literal, "password = \"hunter22\""}}},
        {.line = "db_passwd: 'S3cret!'",
         .found = {{Kind::password_literal, "db_passwd: 'S3cret!'"}}},
        {.line = "\"client_secret\": \"abcd1234\",",
         .found = {{Kind::password_literal, "client_secret\": \"abcd1234\""}}},
        {.line = "const API_KEY = \"live-123456\";",
         .found = {{Kind::password_literal, "API_KEY = \"live-123456\""}}},
        {.line = "auth_token := \"t0k3n-value\"",
         .found = {{Kind::password_literal, "auth_token := \"t0k3n-value\""}}},
        {.line = "send(\"a@b.io\", 13912345678)",
         .found = {{Kind::email_address, "a@b.io"}, {Kind::phone_number, "13912345678"}}},
        // A number refused for the digit after it, then one further on.
        {.line = "n = 138123456789; m = 13912345678",
         .found = {{Kind::phone_number, "13912345678"}}},
        {.line = "010-123456789 or 010-87654321", .found = {{Kind::phone_number, "010-87654321"}}},
        // Two numbers one space apart: the second's bound is the first one's last character's
        // neighbour.
        {.line = "13812345678 13912345678",
         .found = {{Kind::phone_number, "13812345678"}, {Kind::phone_number, "13912345678"}}},
        // A key refused for holding no digit, then a real one.
        {.line = "sk-abcdefghijklmnopqrstuvwxyz sk-Ab3dEf6hIj9kLmN0pQrStUv",
         .found = {{Kind::access_token, "sk-Ab3dEf6hIj9kLmN0pQrStUv"}}},
        // The letters of "proj" count when the rest is digits only.
        {.line = "sk-proj-12345678901234567890",
         .found = {{Kind::access_token, "sk-proj-12345678901234567890"}}},
        {.line = "\"api_key\": 'abcd1234'",
         .found = {{Kind::password_literal, "api_key\": 'abcd1234'"}}},
        {.line = "password =\v\"hunter22\"",
         .found = {{Kind::password_literal, "password =\v\"hunter22\""}}},
        // Four bytes or more, not four characters.
        {.line = "password = \"\u5BC6\u7801\"",
         .found = {{Kind::password_literal, "password = \"\u5BC6\u7801\""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(found_in(c.line), c.found) << c.line;
}

TEST(SensitiveData, NearMisses) {
    const std::string_view cases[] = {
        "img = \"icon@2x.png\";",
        "@Override",
        "user@localhost",
        "git describe v1.2.3",
        "long big = 1381234567890;",  // a longer number holding a mobile number's shape
        "x = 0.13812345678;",         // a fraction's digits
        "id = \"a13812345678\";",     // part of a name
        "n = 12812345678;",           // no mobile prefix 12
        "date = \"2024-01-15\";",
        "version 10.0.19041.1",
        "-----BEGIN PUBLIC KEY-----",
        "-----BEGIN CERTIFICATE-----",
        "AKIA_NOT_A_KEY",
        "ghp_short",
        "import sklearn  # sk-learn",
        "class=\"sk-fading-circle-animation-delay\"",
        "eyJhbGciOiJIUzI1NiJ9",  // half a token
        "password = \"\"",
        "password = get_password()",
        "if (password == \"secret\") {}",
        "password = \"${DB_PASSWORD}\"",
        "password_prompt = \"Enter password:\"",
        "token = \";\"",
        "token_type = \"bearer\"",
        "<input type=\"password\">",
        "password = \"abcd1234'",  // quotes of two kinds
        "token: 'abc\"def'",
        "secret = \"it's here\"",
        "password = '%(db_pass)s'",
        "secret = \"<your secret>\"",
        "token = \"{token}\"",
        "password = \" padded\"",
        "sk-sk-sk-sk-sk-sk-sk-sk-sk-sk-sk-sk",
        "secret = 'say \"hi\" twice'",
    };
    for (std::string_view line : cases) EXPECT_EQ(found_in(line), std::vector<Found>{}) << line;
}

TEST(SensitiveData, EveryKindHasAName) {
    for (const Kind kind : {Kind::email_address, Kind::phone_number, Kind::private_key,
                            Kind::access_token, Kind::password_literal}) {
        EXPECT_FALSE(describe(kind).empty());
        EXPECT_NE(describe(kind), "sensitive data");
    }
}

}  // namespace
}  // namespace velloran::selection
