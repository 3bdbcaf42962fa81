// Reading and filtering a 50 MB source tree held in the page cache, next to a baseline that
// only reads the same files in the same block size and counts line feeds with memchr; and the
// decoding of a source saved in GBK.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "file_info.hpp"
#include "languages/comment_lines.hpp"
#include "processors/file_processor_base.hpp"
#include "processors/languages/java_processor.hpp"
#include "processors/line_reader.hpp"
#include "source_tree.hpp"
#include "text/source_decoding.hpp"

namespace {

using velloran::bench::SourceTree;

const SourceTree& tree() {
    static const SourceTree generated(50u << 20, 500);
    return generated;
}

std::size_t count_line_feeds(const std::string& path, char* buffer, std::size_t size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t lines = 0;
    ssize_t count = 0;
    while ((count = ::read(fd, buffer, size)) > 0) {
        const char* p = buffer;
        const char* end = buffer + count;
        while ((p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr) {
            ++lines;
            ++p;
        }
    }
    ::close(fd);
    return lines;
}

void BM_ReadAndCountLineFeeds(benchmark::State& state) {
    const auto buffer = std::make_unique<char[]>(velloran::LineReader::default_block_size);
    for (auto _ : state) {
        std::size_t lines = 0;
        for (const auto& path : tree().files()) {
            lines += count_line_feeds(path, buffer.get(), velloran::LineReader::default_block_size);
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * tree().total_bytes()));
}

void read_through(const velloran::FileProcessorBase& processor, benchmark::State& state,
                  velloran::TextDecoding decoding = velloran::TextDecoding::utf8_only) {
    for (auto _ : state) {
        std::size_t kept = 0;
        for (const auto& path : tree().files()) {
            velloran::FileInfo file(path, "", ".java");
            for (const auto line : processor.process(
                     file, velloran::LineReader::default_block_size, decoding)) {
                benchmark::DoNotOptimize(line.data());
                ++kept;
            }
        }
        benchmark::DoNotOptimize(kept);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * tree().total_bytes()));
}

void BM_EmptyChain(benchmark::State& state) { read_through(velloran::FileProcessorBase(), state); }

void BM_JavaChain(benchmark::State& state) { read_through(velloran::JavaProcessor(), state); }

// The registration exhibit's way: every line read and sorted into blank, comment and code
// by the language table's comment syntax instead of the filter chain.
void BM_JavaCommentLines(benchmark::State& state) {
    const velloran::FileProcessorBase read_only;
    const auto* java = velloran::languages::find_language("Main.java");
    for (auto _ : state) {
        std::size_t code = 0;
        for (const auto& path : tree().files()) {
            velloran::FileInfo file(path, "", ".java");
            velloran::languages::CommentLines classifier(*java);
            for (auto line : read_only.process(file)) {
                if (line.ends_with('\n')) line.remove_suffix(1);
                code += classifier.classify(line) == velloran::languages::LineKind::code;
            }
        }
        benchmark::DoNotOptimize(code);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * tree().total_bytes()));
}

// The same files with decoding on: a file is read whole from its first line beyond ASCII.
void BM_JavaChainDecoding(benchmark::State& state) {
    read_through(velloran::JavaProcessor(), state, velloran::TextDecoding::any_encoding);
}

// One generated 100 kB source saved in GBK, as an older Chinese project holds it.
std::string gbk_source() {
    std::string utf8 = velloran::bench::generate_java_source(100u << 10, 7);
    std::string gbk(utf8.size(), '\0');
    iconv_t converter = iconv_open("GB18030", "UTF-8");
    char* in = utf8.data();
    char* out = gbk.data();
    std::size_t in_left = utf8.size();
    std::size_t out_left = gbk.size();
    iconv(converter, &in, &in_left, &out, &out_left);
    iconv_close(converter);
    gbk.resize(gbk.size() - out_left);
    return gbk;
}

// Guessing the charset, checking it and converting the whole file.
void BM_DecodeGbkSource(benchmark::State& state) {
    const std::string bytes = gbk_source();
    const auto outcome = velloran::text::decode_source(bytes);
    if (const auto* decoded = std::get_if<velloran::text::DecodedSource>(&outcome);
        decoded == nullptr || decoded->encoding != "GB18030") {
        state.SkipWithError("the sample is not read as GB18030");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(velloran::text::decode_source(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_ReadAndCountLineFeeds)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EmptyChain)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_JavaChain)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_JavaCommentLines)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_JavaChainDecoding)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DecodeGbkSource)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
