/*
 * Builds numbered sample lines whose kind is picked by the number's remainder modulo 6, so six
 * lines in a row hold every kind.
 */
#include "docx/code_lines.hpp"

#include <cstdio>

namespace velloran::testing {

std::vector<std::string> numbered_code_lines(int count) {
    std::vector<std::string> lines;
    for (int number = 1; number <= count; ++number) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "L%04d", number);
        std::string line = tag;
        switch (number % 6) {
            case 0: line += "    // 中文注释：计算第" + std::to_string(number) + "行"; break;
            case 1: line += "\tif (value > limit) {\treturn limit;"; break;
            case 2: line += "        total += item.price * item.count;"; break;
            case 3: line += " " + std::string(79, '=');  break;  // 85 columns in all
            default: line += "    value_" + std::to_string(number) + " = compute(x);"; break;
        }
        if (number < count) line += '\n';
        lines.push_back(line);
    }
    return lines;
}

}  // namespace velloran::testing
