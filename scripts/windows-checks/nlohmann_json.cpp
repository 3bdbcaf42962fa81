#include "check.h"

#include <nlohmann/json.hpp>
#include <string>

int main(int, char **argv) {
    const std::string version = std::to_string(NLOHMANN_JSON_VERSION_MAJOR) + "." +
                                std::to_string(NLOHMANN_JSON_VERSION_MINOR) + "." +
                                std::to_string(NLOHMANN_JSON_VERSION_PATCH);
    if (report_version("nlohmann-json", version.c_str(), argv[1]) != 0) return 1;
    const auto parsed = nlohmann::json::parse(R"({"lines_to_extract": 3000, "ignore": ["build"]})");
    if (parsed.at("lines_to_extract") != 3000 || parsed.at("ignore").size() != 1)
        return fail("nlohmann-json", "parsed the wrong values");
    return 0;
}
