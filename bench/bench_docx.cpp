// One million short lines appended to the template and saved, beside python-docx building
// the same document from the same template in one run (the script a user would otherwise
// write). Reports lines per second, the ratio, and the peak memory per line of each.
//
// Then the two ways the code paragraph can hold its runs until the save, at the default
// run's 3 000 lines and at 200 000: as XML text beside the tree (CodeParagraph, the
// library's way) and as plain pugixml nodes in the tree (bench/tree_runs.cpp). The ratio of
// their times decides which the library uses; bench/README.md keeps the figures.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/data_folder.hpp"
#include "docx/wordprocessing/document.hpp"
#include "tree_runs.hpp"

extern char** environ;

namespace {

constexpr int line_count = 1'000'000;

// Keep in step with line() in docx_baseline.py.
std::string bench_line(int number) {
    const std::string n = std::to_string(number);
    switch (number % 4) {
        case 0: return "    value_" + n + " = compute(" + n + ");\n";
        case 1: return "\tif (x > " + n + ") {\n";
        case 2: return "        return 中文" + n + ";\n";
        default: return "}\n";
    }
}

const std::vector<std::string>& bench_lines() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> made;
        made.reserve(line_count);
        for (int number = 0; number < line_count; ++number) made.push_back(bench_line(number));
        return made;
    }();
    return lines;
}

std::string output_path(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

long status_kib(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == field) {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// Starts an iteration as a new process would: the memory that earlier iterations freed goes
// back to the system, so that each iteration pays for its page faults (otherwise whether
// malloc kept that memory makes the time vary by half), and VmHWM, the peak resident size,
// starts again from the current size.
void start_afresh() {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Runs the baseline script; returns its wall time in seconds and its peak resident size.
std::pair<double, long> run_baseline(int count, const std::string& output) {
    const std::string script = VELLORAN_BENCH_DIR "/docx_baseline.py";
    const std::string template_path = velloran::data_folder() / "template.docx";
    const std::string count_text = std::to_string(count);
    std::vector<char*> argv = {const_cast<char*>("/usr/bin/python3"), const_cast<char*>(script.c_str()),
                               const_cast<char*>(template_path.c_str()),
                               const_cast<char*>(output.c_str()), const_cast<char*>(count_text.c_str()),
                               nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {0, 0};
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {0, 0};
    return {elapsed.count(), usage.ru_maxrss};
}

void BM_PythonDocxAppendAndSave(benchmark::State& state) {
    const std::string output = output_path("python-docx-bench.docx");
    const long idle_kib = run_baseline(0, output).second;  // the interpreter and python-docx alone
    long peak_kib = 0;
    for (auto _ : state) {
        const auto [seconds, kib] = run_baseline(line_count, output);
        if (seconds == 0) {
            state.SkipWithError("the python-docx baseline failed");
            break;
        }
        state.SetIterationTime(seconds);
        peak_kib = std::max(peak_kib, kib - idle_kib);
    }
    std::remove(output.c_str());
    state.counters["lines/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * line_count, benchmark::Counter::kIsRate);
    state.counters["peak_bytes/line"] = peak_kib * 1024.0 / line_count;
}

// Appends the first `count` bench lines to the template with `append` and saves, once per
// iteration.
template <typename Append>
void append_and_save(benchmark::State& state, std::size_t count, const char* output_name,
                     Append append) {
    const auto& lines = bench_lines();
    const std::string output = output_path(output_name);
    const std::string template_path = velloran::data_folder() / "template.docx";
    long peak_kib = 0;
    for (auto _ : state) {
        state.PauseTiming();
        start_afresh();
        const long before_kib = status_kib("VmRSS:");
        state.ResumeTiming();
        auto doc = velloran::docx::Document::open(template_path);
        auto paragraph = doc.first_paragraph();
        for (std::size_t i = 0; i < count; ++i) append(paragraph, lines[i]);
        doc.save(output);
        peak_kib = std::max(peak_kib, status_kib("VmHWM:") - before_kib);
    }
    std::remove(output.c_str());
    state.counters["lines/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(count),
        benchmark::Counter::kIsRate);
    state.counters["peak_bytes/line"] = peak_kib * 1024.0 / static_cast<double>(count);
}

void append_as_text(velloran::docx::Paragraph& paragraph, const std::string& line) {
    paragraph.append_run(line);
}

void append_as_tree_nodes(velloran::docx::Paragraph& paragraph, const std::string& line) {
    velloran::bench::append_run_nodes(paragraph.node(), line);
}

void BM_VelloranAppendAndSave(benchmark::State& state) {
    append_and_save(state, line_count, "velloran-bench.docx", append_as_text);
}

void BM_RunsAsText(benchmark::State& state) {
    append_and_save(state, static_cast<std::size_t>(state.range(0)), "velloran-runs-as-text.docx",
                    append_as_text);
}

void BM_RunsAsTreeNodes(benchmark::State& state) {
    append_and_save(state, static_cast<std::size_t>(state.range(0)), "velloran-runs-as-nodes.docx",
                    append_as_tree_nodes);
}

BENCHMARK(BM_VelloranAppendAndSave)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PythonDocxAppendAndSave)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_RunsAsText)->Arg(3'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RunsAsTreeNodes)->Arg(3'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console report, closed by the ratios: velloran's speed to python-docx's, and the time
// the runs take as tree nodes to the time they take as text, at each line count.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            const auto rate = run.counters.find("lines/s");
            if (rate != run.counters.end() && !run.error_occurred) {
                rates_[run.benchmark_name()] = rate->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (const double ours = rate("BM_VelloranAppendAndSave"), baseline = rate("BM_PythonDocxAppendAndSave");
            ours > 0 && baseline > 0) {
            std::printf("velloran is %.1f times as fast as python-docx (%.0f against %.0f lines/s)\n",
                        ours / baseline, ours, baseline);
        }
        for (const char* count : {"3000", "200000"}) {
            const double text = rate(std::string("BM_RunsAsText/") + count);
            const double nodes = rate(std::string("BM_RunsAsTreeNodes/") + count);
            if (text > 0 && nodes > 0) {
                std::printf("at %s lines, runs as tree nodes take %.2f times as long as runs as text\n",
                            count, text / nodes);
            }
        }
    }

private:
    double rate(const std::string& prefix) const {
        for (const auto& [name, value] : rates_) {
            if (name.starts_with(prefix)) return value;
        }
        return 0;
    }

    std::map<std::string, double> rates_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
