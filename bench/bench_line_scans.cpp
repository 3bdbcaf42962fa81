// Every scan the exhibit makes of one line, on adversarial lines of 20 000 characters, 1 MB
// and 10 MB: one character class repeated, long runs of comment markers, quotes, backslashes
// and "@", and an ordinary line repeated. Bytes per second are reported, so that a scan whose
// time grows faster than the line shows as a throughput that falls with the size.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "exhibit/source_line_cut.hpp"
#include "languages/comment_lines.hpp"
#include "languages/language_table.hpp"
#include "layout/line_layout.hpp"
#include "layout/page_format.hpp"
#include "selection/machine_made_text.hpp"
#include "selection/sensitive_data.hpp"
#include "selection/third_party_notice.hpp"

namespace {

using namespace velloran;

struct LineKind {
    std::string_view name;
    std::string_view unit;  // repeated up to the line's size
};

constexpr std::array<LineKind, 11> line_kinds{{
    {"letters", "abcdefghijklmnopqrstuvwxyz"},
    {"digits", "0123456789"},
    {"slashes", "/"},
    {"stars", "*"},
    {"block_openings", "/*"},
    {"closed_blocks", "/* a */ <!-- b --> "},
    {"double_quotes", "\""},
    {"single_quotes", "'"},
    {"backslashes", "\\"},
    {"at_signs", "@"},
    {"ordinary", "  String name = user.getName(); // \"a@b\" 13812345678 password = \"x\"; "},
}};

std::string line_of(std::size_t kind, std::size_t size) {
    const std::string_view unit = line_kinds[kind].unit;
    std::string line;
    line.reserve(size);
    while (line.size() < size) line.append(unit.substr(0, size - line.size()));
    return line;
}

// The line is built once per kind and size, outside the timing.
template <typename Scan>
void scan_line(benchmark::State& state, Scan scan) {
    const auto kind = static_cast<std::size_t>(state.range(0));
    const auto size = static_cast<std::size_t>(state.range(1));
    const std::string line = line_of(kind, size);
    state.SetLabel(std::string(line_kinds[kind].name));
    for (auto _ : state) scan(line);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_SensitiveData(benchmark::State& state) {
    scan_line(state, [](const std::string& line) {
        benchmark::DoNotOptimize(selection::find_sensitive_data(line));
    });
}

// Held in a comment that opens the file, so the notice search reads the whole line.
void BM_ThirdPartyNotice(benchmark::State& state) {
    scan_line(state, [](const std::string& line) {
        benchmark::DoNotOptimize(selection::third_party_notice("/* " + line));
    });
}

void BM_MachineMadeText(benchmark::State& state) {
    scan_line(state, [](const std::string& line) {
        benchmark::DoNotOptimize(selection::machine_made_rule(line));
    });
}

// Java's blocks do not nest; Rust's do, which is where a scan could read a line again per
// opening.
void comment_lines(benchmark::State& state, std::string_view file_name) {
    const languages::Language& language = *languages::find_language(file_name);
    scan_line(state, [&](const std::string& line) {
        languages::CommentLines classifier(language);
        benchmark::DoNotOptimize(classifier.classify(line));
    });
}
void BM_CommentLinesJava(benchmark::State& state) { comment_lines(state, "A.java"); }
void BM_CommentLinesRust(benchmark::State& state) { comment_lines(state, "main.rs"); }

void BM_LineLayout(benchmark::State& state) {
    const layout::LineLayout layout(layout::page_width);
    layout::PrintedLines printed;
    scan_line(state, [&](const std::string& line) {
        layout.lay_out(line, printed);
        benchmark::DoNotOptimize(printed.size());
    });
}

// The line among the first pages and again among the last.
void BM_SourceLineCut(benchmark::State& state) {
    scan_line(state, [](const std::string& line) {
        exhibit::SourceLineCut cut{layout::LineLayout(layout::page_width)};
        cut.add(line, 0, 1);
        benchmark::DoNotOptimize(cut.take().lines.size());
    });
}

void line_sizes(benchmark::internal::Benchmark* benchmark) {
    for (std::int64_t kind = 0; kind < static_cast<std::int64_t>(line_kinds.size()); ++kind) {
        for (const std::int64_t size : {20'000, 1 << 20, 10 << 20}) benchmark->Args({kind, size});
    }
    benchmark->ArgNames({"kind", "bytes"})->Unit(benchmark::kMillisecond)->MinTime(0.2);
}

BENCHMARK(BM_SensitiveData)->Apply(line_sizes);
BENCHMARK(BM_ThirdPartyNotice)->Apply(line_sizes);
BENCHMARK(BM_MachineMadeText)->Apply(line_sizes);
BENCHMARK(BM_CommentLinesJava)->Apply(line_sizes);
BENCHMARK(BM_CommentLinesRust)->Apply(line_sizes);
BENCHMARK(BM_LineLayout)->Apply(line_sizes);
BENCHMARK(BM_SourceLineCut)->Apply(line_sizes);

}  // namespace

BENCHMARK_MAIN();
