#pragma once

#include <optional>
#include <string_view>

#include "selection/exclusion_rule.hpp"

namespace velloran::selection {

// The rules by path for what is not the program at all, beyond the dependency, lock-file,
// minified and test rules. Paths are relative to the source root, '/'-separated; `name` is
// the last part.
//
// Folders: continuous integration's (.github, .circleci); documentation at the top (doc,
// docs, document); mock data (mock, mocks); folders build tools write (dist-*, *-generated);
// third-party libraries kept among web assets (lib, libs, plugins, vendors, third-party below
// static, assets, public, resources, www or wwwroot, at any depth).
std::optional<ExclusionRule::Kind> not_program_folder(std::string_view relative,
                                                      std::string_view name);

// Files: tool configuration (.travis.yml, .gitlab-ci.yml, codecov.yml, .editorconfig,
// .eslintrc*, .prettierrc*, .stylelintrc*, .golangci.yml, dependabot and renovate files, the
// build tools' *.config.js and kin); API collections (*.postman_collection.json); well-known
// library files by name (jquery*.js, echarts*.js, bootstrap-3.3.7.js …).
std::optional<ExclusionRule::Kind> not_program_file(std::string_view name);

// Test folders and files by conventions beyond those every run knows: e2e, cypress and
// testing folders, and numbered test scripts in a folder named t (t/t0001-basic.sh, t/01-io.t).
bool is_more_test_folder(std::string_view name);
bool is_numbered_test_script(std::string_view relative, std::string_view name);

// Whether `relative` lies in a folder of translations (language, lang, locale, locales,
// i18n), whose files may be tables of texts by key.
bool is_in_translation_folder(std::string_view relative);

}  // namespace velloran::selection
