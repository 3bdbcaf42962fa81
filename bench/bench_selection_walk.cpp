// The cost of the selection's rules over paths in the discovery walk, over the generated
// tree of 100 000 files in 5 000 folders that bench_discovery walks: the walk with the rules
// off, with the name rules only (no .gitignore anywhere and no repository, so git is never
// asked), with a root .gitignore in a project outside git (a repository held in memory),
// inside a work tree made by `git init` with nothing added (every file untracked), and
// inside one where every file is committed. The per-file cost of git's check is the
// difference from the name rules divided by the files git is asked about.
//
// On the 2-core development VM (ext4, warm cache): see bench/README.md.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "discovery/project_processor.hpp"
#include "project_info.hpp"
#include "walk_tree.hpp"

namespace {

using velloran::ProjectInfo;
using velloran::ProjectProcessor;
using velloran::RunSettings;
using velloran::bench::WalkTree;

std::size_t discover(const std::string& root, bool smart_select) {
    std::ostringstream console;
    RunSettings settings{.request = {.project_root = root}};
    settings.request.selection =
        velloran::selection::SelectionSettings{.smart_select = smart_select};
    const ProjectInfo info(settings, console);
    return ProjectProcessor(info.walk_settings()).process().size();
}

const WalkTree& tree() {
    static const WalkTree generated(100'000, 5'000);
    return generated;
}

enum class Repository { none, nothing_added, all_committed };

void run_git(const std::string& arguments) {
    const std::string command = "git -C '" + tree().root() + "' " + arguments;
    if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
}

// Each benchmark sets the tree up as it needs it, whatever ran before.
void set_up(bool ignore_file, Repository repository) {
    const std::filesystem::path root = tree().root();
    std::filesystem::remove_all(root / ".git");
    std::filesystem::remove(root / ".gitignore");
    if (ignore_file) std::ofstream(root / ".gitignore") << "*.log\n/no-such-folder/\n";
    if (repository == Repository::none) return;
    run_git("init -q");
    if (repository == Repository::nothing_added) return;
    run_git("add -A");
    run_git("-c user.name=bench -c user.email=bench@localhost commit -q -m tree");
}

void walk(benchmark::State& state, bool smart_select) {
    std::size_t files = 0;
    for (auto _ : state) {
        files = discover(tree().root(), smart_select);
        benchmark::DoNotOptimize(files);
    }
    state.counters["files"] = static_cast<double>(files);
}

void BM_RulesOff(benchmark::State& state) {
    set_up(false, Repository::none);
    walk(state, false);
}

void BM_NameRulesOnly(benchmark::State& state) {
    set_up(false, Repository::none);
    walk(state, true);
}

void BM_IgnoreFileOutsideGit(benchmark::State& state) {
    set_up(true, Repository::none);
    walk(state, true);
}

void BM_GitWorkTreeNothingAdded(benchmark::State& state) {
    set_up(true, Repository::nothing_added);
    walk(state, true);
}

void BM_GitWorkTreeAllCommitted(benchmark::State& state) {
    set_up(true, Repository::all_committed);
    walk(state, true);
}

BENCHMARK(BM_RulesOff)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_NameRulesOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_IgnoreFileOutsideGit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_GitWorkTreeNothingAdded)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_GitWorkTreeAllCommitted)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
