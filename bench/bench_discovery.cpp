// Source discovery over a generated tree of 100 000 files in 5 000 folders, held in the
// page cache, next to `find DIR -type f` on the same tree. Both are timed as whole
// processes (this program re-run with --walk, and find, each started and waited for), and
// the walk also in-process, together with the same walk over readdir and over
// std::filesystem, the interfaces it was chosen from.
//
//   bench_discovery                         the benchmarks
//   bench_discovery --walk DIR              one discovery of DIR; prints the file count
//
// On the 2-core development VM (ext4, warm cache, 60 000 of the files of interest):
//   find as a process 150-190 ms, discovery as a process 150-183 ms (0.98-1.07 x find);
//   in-process over getdents64 73-80 ms, over readdir 92-121 ms, over std::filesystem
//   460-640 ms. A fresh process spends much of its time faulting in the memory of the
//   collected records, which find does not keep.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "alternative_walks.hpp"
#include "discovery/project_processor.hpp"
#include "project_info.hpp"
#include "walk_tree.hpp"

extern char** environ;

namespace {

using velloran::ProjectInfo;
using velloran::ProjectProcessor;

const velloran::bench::WalkTree& tree() {
    static const velloran::bench::WalkTree generated(100'000, 5'000);
    return generated;
}

std::size_t discover(const std::string& root) {
    std::ostringstream console;
    const ProjectInfo info({.request = {.project_root = root}}, console);
    return ProjectProcessor(info.walk_settings()).process().size();
}

std::vector<std::string> paths_of(const velloran::FileList& files) {
    std::vector<std::string> paths;
    for (const auto& file : files) paths.push_back(file.file_path());
    return paths;
}

bool alternatives_agree(const std::string& root) {
    std::ostringstream console;
    const ProjectInfo info({.request = {.project_root = root}}, console);
    const auto discovered = paths_of(ProjectProcessor(info.walk_settings()).process());
    return paths_of(velloran::bench::walk_with_readdir(info)) == discovered &&
           paths_of(velloran::bench::walk_with_std_filesystem(info)) == discovered;
}

// Starts `argv` with its output thrown away and waits for it.
void run_process(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = ::posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error(std::string("cannot start ") + args[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(argv[0] + " failed");
    }
}

std::string self_path() {
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) throw std::runtime_error("cannot find this program");
    return {path, static_cast<std::size_t>(length)};
}

void BM_FindProcess(benchmark::State& state) {
    const std::vector<std::string> argv{"find", tree().root(), "-type", "f"};
    for (auto _ : state) run_process(argv);
}

void BM_DiscoveryProcess(benchmark::State& state) {
    const std::vector<std::string> argv{self_path(), "--walk", tree().root()};
    for (auto _ : state) run_process(argv);
}

void BM_Discovery(benchmark::State& state) {
    std::size_t files = 0;
    for (auto _ : state) {
        files = discover(tree().root());
        benchmark::DoNotOptimize(files);
    }
    state.counters["files"] = static_cast<double>(files);
}

template <auto walk>
void walk_alternative(benchmark::State& state) {
    std::ostringstream console;
    const ProjectInfo info({.request = {.project_root = tree().root()}}, console);
    std::size_t files = 0;
    for (auto _ : state) {
        files = walk(info).size();
        benchmark::DoNotOptimize(files);
    }
    state.counters["files"] = static_cast<double>(files);
}

void BM_DiscoveryOverReaddir(benchmark::State& state) {
    walk_alternative<velloran::bench::walk_with_readdir>(state);
}

void BM_DiscoveryOverStdFilesystem(benchmark::State& state) {
    walk_alternative<velloran::bench::walk_with_std_filesystem>(state);
}

// Real time: a spawned process spends next to no CPU time in this one.
BENCHMARK(BM_FindProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_DiscoveryProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_Discovery)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_DiscoveryOverReaddir)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_DiscoveryOverStdFilesystem)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--walk") == 0) {
        std::cout << discover(argv[2]) << '\n';
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Made, read into the cache, and the alternatives checked to find the same files in the
    // same order, before any timing.
    if (!alternatives_agree(tree().root())) {
        std::cerr << "bench_discovery: the alternative walks disagree with the library's\n";
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
