/*
 * Extends plain .sql with PL/SQL suffixes, among them package specs (.pks) and package bodies
 * (.pkb).
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// SQL.
class SqlProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 6> extensions{".sql", ".pls", ".plsql", ".pks", ".pkb", ".pck"};

    SqlProcessor();
};

}  // namespace velloran
