/*
 * Builds one processor for each supported language and finds the one that a file's name selects.
 * The constructor passes each processor to cache_processor, which fills three members together:
 * the owner list, the map from key to processor, and the key order. Lookups afterwards only read
 * them. process picks a processor through the map and returns its lazy line sequence, or an empty
 * sequence when no key matches.
 */
#include "processors/file_processor.hpp"

#include <utility>

#include "file_info.hpp"
#include "languages/file_name_lookup.hpp"
#include "processors/languages/ada_processor.hpp"
#include "processors/languages/c_processor.hpp"
#include "processors/languages/cobol_processor.hpp"
#include "processors/languages/cpp_processor.hpp"
#include "processors/languages/cs_processor.hpp"
#include "processors/languages/css_processor.hpp"
#include "processors/languages/dart_processor.hpp"
#include "processors/languages/delphi_processor.hpp"
#include "processors/languages/dockerfile_processor.hpp"
#include "processors/languages/elixir_processor.hpp"
#include "processors/languages/fortran_processor.hpp"
#include "processors/languages/fsharp_processor.hpp"
#include "processors/languages/go_processor.hpp"
#include "processors/languages/groovy_processor.hpp"
#include "processors/languages/haskell_processor.hpp"
#include "processors/languages/html_processor.hpp"
#include "processors/languages/ini_processor.hpp"
#include "processors/languages/java_processor.hpp"
#include "processors/languages/js_processor.hpp"
#include "processors/languages/json_processor.hpp"
#include "processors/languages/julia_processor.hpp"
#include "processors/languages/kt_processor.hpp"
#include "processors/languages/lua_processor.hpp"
#include "processors/languages/makefile_processor.hpp"
#include "processors/languages/matlab_processor.hpp"
#include "processors/languages/oc_processor.hpp"
#include "processors/languages/ocaml_processor.hpp"
#include "processors/languages/perl_processor.hpp"
#include "processors/languages/php_processor.hpp"
#include "processors/languages/power_shell_processor.hpp"
#include "processors/languages/proto_processor.hpp"
#include "processors/languages/py_processor.hpp"
#include "processors/languages/r_processor.hpp"
#include "processors/languages/rb_processor.hpp"
#include "processors/languages/rust_processor.hpp"
#include "processors/languages/scala_processor.hpp"
#include "processors/languages/sh_processor.hpp"
#include "processors/languages/solidity_processor.hpp"
#include "processors/languages/sql_processor.hpp"
#include "processors/languages/swift_processor.hpp"
#include "processors/languages/tcl_processor.hpp"
#include "processors/languages/toml_processor.hpp"
#include "processors/languages/ts_processor.hpp"
#include "processors/languages/vb_processor.hpp"
#include "processors/languages/verilog_processor.hpp"
#include "processors/languages/vhdl_processor.hpp"
#include "processors/languages/vlang_processor.hpp"
#include "processors/languages/xml_processor.hpp"
#include "processors/languages/yaml_processor.hpp"

namespace velloran {
// The registry is complete once constructed, so no lookup has to check whether the processors
// exist yet.
FileProcessor::FileProcessor() { build_processors(); }

// The order of these calls is part of the behaviour: where two processors list the same key, the
// later call wins it, and print_processors follows the order of first registration. Moving a line
// can therefore change both the processor a file gets and the printed list.
void FileProcessor::build_processors() {
    cache_processor(std::make_unique<AdaProcessor>());
    cache_processor(std::make_unique<CProcessor>());
    cache_processor(std::make_unique<CobolProcessor>());
    cache_processor(std::make_unique<CppProcessor>());
    cache_processor(std::make_unique<CsProcessor>());
    cache_processor(std::make_unique<CssProcessor>());
    cache_processor(std::make_unique<DartProcessor>());
    cache_processor(std::make_unique<DelphiProcessor>());
    cache_processor(std::make_unique<DockerfileProcessor>());
    cache_processor(std::make_unique<ElixirProcessor>());
    cache_processor(std::make_unique<FortranProcessor>());
    cache_processor(std::make_unique<FsharpProcessor>());
    cache_processor(std::make_unique<GoProcessor>());
    cache_processor(std::make_unique<GroovyProcessor>());
    cache_processor(std::make_unique<HaskellProcessor>());
    cache_processor(std::make_unique<HtmlProcessor>());
    cache_processor(std::make_unique<IniProcessor>());
    cache_processor(std::make_unique<JavaProcessor>());
    cache_processor(std::make_unique<JsProcessor>());
    cache_processor(std::make_unique<JsonProcessor>());
    cache_processor(std::make_unique<JuliaProcessor>());
    cache_processor(std::make_unique<KtProcessor>());
    cache_processor(std::make_unique<LuaProcessor>());
    cache_processor(std::make_unique<MakefileProcessor>());
    cache_processor(std::make_unique<MatlabProcessor>());
    cache_processor(std::make_unique<OCProcessor>());
    cache_processor(std::make_unique<OcamlProcessor>());
    cache_processor(std::make_unique<PerlProcessor>());
    cache_processor(std::make_unique<PhpProcessor>());
    cache_processor(std::make_unique<PowerShellProcessor>());
    cache_processor(std::make_unique<ProtoProcessor>());
    cache_processor(std::make_unique<PyProcessor>());
    cache_processor(std::make_unique<RProcessor>());
    cache_processor(std::make_unique<RbProcessor>());
    cache_processor(std::make_unique<RustProcessor>());
    cache_processor(std::make_unique<ScalaProcessor>());
    cache_processor(std::make_unique<ShProcessor>());
    cache_processor(std::make_unique<SolidityProcessor>());
    cache_processor(std::make_unique<SqlProcessor>());
    cache_processor(std::make_unique<SwiftProcessor>());
    cache_processor(std::make_unique<TclProcessor>());
    cache_processor(std::make_unique<TomlProcessor>());
    cache_processor(std::make_unique<TsProcessor>());
    cache_processor(std::make_unique<VbProcessor>());
    cache_processor(std::make_unique<VerilogProcessor>());
    cache_processor(std::make_unique<VhdlProcessor>());
    cache_processor(std::make_unique<VlangProcessor>());
    cache_processor(std::make_unique<XmlProcessor>());
    cache_processor(std::make_unique<YamlProcessor>());
}

// Takes ownership of the processor and enters it under each of its keys. The map and the order
// list hold views of the key texts, not copies, which works because processors keep their keys in
// static storage.
void FileProcessor::cache_processor(std::unique_ptr<FileProcessorBase> processor) {
    for (const std::string_view key : processor->expected_extensions()) {
        // Assigning instead of plain inserting lets a later processor take over a key. With keys
        // .a and .b registered first, then .b and .c, the map gives .b to the second processor,
        // while the order stays .a, .b, .c.
        const auto [entry, is_new] = processors_.insert_or_assign(key, processor.get());
        // A key taken over is already in the list, so adding it again would print it twice.
        if (is_new) keys_in_registration_order_.push_back(key);
    }
    // The move comes last because the loop still uses the pointer. The raw pointers in the map
    // stay valid when this vector grows, since only the owning pointers move, not the processors.
    // A processor that has lost all its keys to later ones is still kept here.
    owned_processors_.push_back(std::move(processor));
}

// The pointer returned is borrowed: the registry owns the processor, and callers must not delete
// it or use it after the registry is gone.
const FileProcessorBase* FileProcessor::get_cached_processor(std::string_view key) const {
    const auto entry = processors_.find(key);
    return entry == processors_.end() ? nullptr : entry->second;
}

// Tests one exact key, not a path: a full file name is matched only if that whole name is
// registered, and its extension is not tried.
bool FileProcessor::has_interest(std::string_view key) const {
    return processors_.contains(key);
}

// Returns before any line is read, so failures to open or read the file appear when the caller
// asks the sequence for lines. The sequence points to the processor and to the file record, so
// this registry and the record must both outlive it.
KeptLines FileProcessor::process(FileInfo& file, std::size_t block_size, TextDecoding decoding,
                                 std::optional<std::string_view> text_read) const {
    // The lookup tries candidate keys through the callback until one gives a processor. For
    // src/a.b.c these are a.b.c, then .b.c, then .c.
    const FileProcessorBase* processor = languages::find_by_file_name(
        file.file_path(), [this](std::string_view key) { return get_cached_processor(key); });
    // The default sequence has no reader, so the file is not opened and the first request for a
    // line ends it.
    if (processor == nullptr) return {};
    return processor->process(file, block_size, decoding, text_read);
}

// Copies the keys into strings of their own, so the caller may change or keep the list
// independently of the registry.
std::vector<std::string> FileProcessor::print_processors() const {
    return {keys_in_registration_order_.begin(), keys_in_registration_order_.end()};
}

}  // namespace velloran
