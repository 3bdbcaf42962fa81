// python-docx, a reader that many scripts use, opens the saved documents and reads back
// what was written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "docx/code_lines.hpp"
#include "docx/page_number.hpp"
#include "docx/wordprocessing/document.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"
#include "testing/docx_package.hpp"

namespace velloran::docx {
namespace {

// Prints the first body paragraph's text, a record separator, the first section's header
// paragraphs one per line; python-docx gives line breaks as "\n" and tabs as "\t".
constexpr const char* read_back_script = R"(
import sys, docx
document = docx.Document(sys.argv[1])
header = document.sections[0].header
out = document.paragraphs[0].text + "\x1e" + "\n".join(p.text for p in header.paragraphs)
sys.stdout.buffer.write(out.encode("utf-8"))
)";

std::string read_back(const std::string& path) {
    const auto result = testing::run_program({"/usr/bin/python3", "-c", read_back_script, path});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    return result.out;
}

TEST(PythonDocx, ReadsBackTheCodeLinesAndTheHeader) {
    const testing::TempDir dir;
    auto doc = Document::open_template();
    std::string expected;
    for (const auto& line : testing::numbered_code_lines(300)) {
        doc.first_paragraph().append_run(line);
        expected += line;
    }
    for (const std::string line : {"\n", "    indented  \n", "\t\ttabs\n", "}"}) {
        doc.first_paragraph().append_run(line);
        expected += line;
    }
    apply_header_with_page_number(doc, "测试软件", "V1.0", true);
    doc.save(dir.at("code.docx"));
    EXPECT_EQ(read_back(dir.at("code.docx")), expected + "\x1e" + "测试软件 V1.0\t");
}

TEST(PythonDocx, ReadsAHeaderThatTheDocumentWasGiven) {
    auto package = testing::DocxPackage::read(testing::template_path());
    package.remove("word/header1.xml");
    package.set("word/document.xml",
                testing::replaced(package.bytes("word/document.xml"),
                                  R"(<w:headerReference w:type="default" r:id="rId4"/>)", ""));
    const testing::TempDir dir;
    auto doc = Document::read(package.to_bytes(), "variant.docx");
    doc.first_paragraph().append_run("x");
    apply_header_with_page_number(doc, "Name", "", false);
    doc.save(dir.at("code.docx"));
    EXPECT_EQ(read_back(dir.at("code.docx")), "x\x1eName");
}

}  // namespace
}  // namespace velloran::docx
