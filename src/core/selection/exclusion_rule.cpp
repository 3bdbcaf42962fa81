#include "selection/exclusion_rule.hpp"

namespace velloran::selection {

std::string ExclusionRule::name() const {
    switch (kind) {
        case Kind::user_pattern:
            return "--exclude " + pattern;
        case Kind::dependency_folder:
            return "dependency or build folder";
        case Kind::lock_file:
            return "lock file";
        case Kind::minified_name:
            return "minified by name";
        case Kind::test:
            return "test";
        case Kind::git_ignore:
            return "git ignore";
        case Kind::tool_configuration:
            return "tool configuration";
        case Kind::documentation:
            return "documentation";
        case Kind::mock_data:
            return "mock data";
        case Kind::library:
            return "third-party library";
        case Kind::database_dump:
            return "database dump";
        case Kind::translation_table:
            return "translation table";
        case Kind::notice_of_another:
            return "third-party by notice";
        case Kind::not_text:
            return "not text";
        case Kind::minified_content:
            return "minified content";
        case Kind::generated:
            return "generated";
    }
    return "unknown";
}

}  // namespace velloran::selection
