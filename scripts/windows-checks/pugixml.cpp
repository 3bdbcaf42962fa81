#include "check.h"

#include <pugixml.hpp>
#include <sstream>
#include <string>

int main(int, char **argv) {
    const std::string version =
        std::to_string(PUGIXML_VERSION / 1000) + "." + std::to_string(PUGIXML_VERSION % 1000 / 10);
    if (report_version("pugixml", version.c_str(), argv[1]) != 0) return 1;
    pugi::xml_document document;
    if (!document.load_string("<w:p><w:r><w:t>int main</w:t></w:r></w:p>"))
        return fail("pugixml", "could not parse");
    document.child("w:p").append_child("w:r").append_child("w:t").text().set("return 0;");
    std::ostringstream written;
    document.save(written, "", pugi::format_raw);
    return written.str().find("<w:t>return 0;</w:t>") != std::string::npos
               ? 0
               : fail("pugixml", "wrote the wrong XML");
}
