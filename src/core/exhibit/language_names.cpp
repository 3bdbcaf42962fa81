#include "exhibit/language_names.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace velloran::exhibit {
namespace {

using Entry = std::pair<std::string_view, std::string_view>;  // key, language

// Every registry key with the language of the processor that owns it, sorted by key.
constexpr auto names = [] {
    std::array entries{
        Entry{".adb", "Ada"},
        Entry{".ads", "Ada"},
        Entry{".astro", "TypeScript"},
        Entry{".bas", "Visual Basic"},
        Entry{".c", "C"},
        Entry{".cbl", "COBOL"},
        Entry{".cjs", "TypeScript"},
        Entry{".cls", "Visual Basic"},
        Entry{".cob", "COBOL"},
        Entry{".cobol", "COBOL"},
        Entry{".cpp", "C++"},
        Entry{".cpy", "COBOL"},
        Entry{".cs", "C#"},
        Entry{".css", "CSS"},
        Entry{".dart", "Dart"},
        Entry{".dpk", "Delphi"},
        Entry{".dpr", "Delphi"},
        Entry{".ex", "Elixir"},
        Entry{".exs", "Elixir"},
        Entry{".f", "Fortran"},
        Entry{".f03", "Fortran"},
        Entry{".f08", "Fortran"},
        Entry{".f18", "Fortran"},
        Entry{".f90", "Fortran"},
        Entry{".f95", "Fortran"},
        Entry{".for", "Fortran"},
        Entry{".frm", "Visual Basic"},
        Entry{".fs", "F#"},
        Entry{".fsi", "F#"},
        Entry{".fsx", "F#"},
        Entry{".go", "Go"},
        Entry{".gradle", "Groovy"},
        Entry{".groovy", "Groovy"},
        Entry{".h", "C"},
        Entry{".hpp", "C++"},
        Entry{".hs", "Haskell"},
        Entry{".hs-boot", "Haskell"},
        Entry{".hsc", "Haskell"},
        Entry{".htm", "HTML"},
        Entry{".html", "HTML"},
        Entry{".inc", "Delphi"},
        Entry{".ini", "INI"},
        Entry{".java", "Java"},
        Entry{".jl", "Julia"},
        Entry{".js", "JavaScript"},
        Entry{".json", "JSON"},
        Entry{".jsx", "JavaScript"},
        Entry{".kt", "Kotlin"},
        Entry{".less", "CSS"},
        Entry{".lhs", "Haskell"},
        Entry{".lua", "Lua"},
        Entry{".m", "Objective-C"},
        Entry{".make", "Makefile"},
        Entry{".makefile", "Makefile"},
        Entry{".mjs", "TypeScript"},
        Entry{".mk", "Makefile"},
        Entry{".ml", "OCaml"},
        Entry{".mli", "OCaml"},
        Entry{".mlx", "MATLAB"},
        Entry{".pas", "Delphi"},
        Entry{".pck", "SQL"},
        Entry{".php", "PHP"},
        Entry{".pkb", "SQL"},
        Entry{".pks", "SQL"},
        Entry{".pl", "Perl"},
        Entry{".pls", "SQL"},
        Entry{".plsql", "SQL"},
        Entry{".proto", "Protocol Buffers"},
        Entry{".ps1", "PowerShell"},
        Entry{".psd1", "PowerShell"},
        Entry{".psm1", "PowerShell"},
        Entry{".py", "Python"},
        Entry{".r", "R"},
        Entry{".rb", "Ruby"},
        Entry{".rs", "Rust"},
        Entry{".sass", "CSS"},
        Entry{".sbt", "Scala"},
        Entry{".sc", "Scala"},
        Entry{".scala", "Scala"},
        Entry{".sh", "Shell"},
        Entry{".sol", "Solidity"},
        Entry{".sql", "SQL"},
        Entry{".sv", "Verilog"},
        Entry{".svelte", "TypeScript"},
        Entry{".svh", "Verilog"},
        Entry{".swift", "Swift"},
        Entry{".tcl", "Tcl"},
        Entry{".tk", "Tcl"},
        Entry{".tm", "Tcl"},
        Entry{".toml", "TOML"},
        Entry{".ts", "TypeScript"},
        Entry{".tsx", "TypeScript"},
        Entry{".v", "V"},
        Entry{".vb", "Visual Basic"},
        Entry{".vbhtml", "Visual Basic"},
        Entry{".vbs", "Visual Basic"},
        Entry{".vh", "Verilog"},
        Entry{".vhd", "VHDL"},
        Entry{".vhdl", "VHDL"},
        Entry{".vht", "VHDL"},
        Entry{".vp", "V"},
        Entry{".vsh", "V"},
        Entry{".vth", "VHDL"},
        Entry{".vue", "JavaScript"},
        Entry{".vv", "V"},
        Entry{".wpy", "JavaScript"},
        Entry{".xml", "XML"},
        Entry{".yaml", "YAML"},
        Entry{".yml", "YAML"},
        Entry{"Dockerfile", "Dockerfile"},
        Entry{"GNUmakefile", "Makefile"},
        Entry{"Makefile", "Makefile"},
        Entry{"makefile", "Makefile"},
    };
    std::ranges::sort(entries);
    return entries;
}();

}  // namespace

std::string_view language_name(std::string_view registry_key) noexcept {
    const auto found = std::ranges::lower_bound(names, registry_key, {}, &Entry::first);
    if (found == names.end() || found->first != registry_key) return registry_key;
    return found->second;
}

}  // namespace velloran::exhibit
