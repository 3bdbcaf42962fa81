#include "docx/header_fixtures.hpp"

namespace velloran::testing {

const char* const header_start =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:hdr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)";

DocxPackage template_with_header(const std::string& paragraphs) {
    auto package = DocxPackage::read(template_path());
    package.set("word/header1.xml", header_start + paragraphs + "</w:hdr>");
    return package;
}

DocxPackage with_known_page(DocxPackage package) {
    auto xml = package.bytes("word/document.xml");
    const auto size = xml.find("<w:pgSz");
    const auto margins_end = xml.find("/>", xml.find("<w:pgMar")) + 2;
    xml.replace(size, margins_end - size,
                R"(<w:pgSz w:w="12000" w:h="16838"/><w:pgMar w:top="1349" w:right="800" )"
                R"(w:bottom="1349" w:left="1200" w:header="720" w:footer="720" w:gutter="0"/>)");
    package.set("word/document.xml", xml);
    return package;
}

const std::string right_stop = R"(<w:tab w:val="right" w:pos="10000"/>)";
const std::string tab_run = "<w:r><w:tab/></w:r>";
const std::string page_field =
    R"(<w:r><w:fldChar w:fldCharType="begin"/><w:instrText>PAGE</w:instrText>)"
    R"(<w:fldChar w:fldCharType="end"/></w:r>)";

}  // namespace velloran::testing
