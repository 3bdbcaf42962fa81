// The cost of the selection's rules over paths in the discovery walk, over the generated
// tree of 100 000 files in 5 000 folders that bench_discovery walks: the walk with the rules
// off, with the name rules only (no .gitignore anywhere and no repository), with a root
// .gitignore in a project outside git, inside a work tree made by `git init` with nothing
// added (every file untracked), the same with a .gitignore of a few lines in every folder,
// and inside a work tree where every file is committed. git's rules cost the difference from
// the name rules.
//
// On the 2-core development VM (ext4, warm cache): see bench/README.md.
#include <benchmark/benchmark.h>

#include <unistd.h>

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

enum class IgnoreFiles { none, root, every_folder };

// Rules that match nothing in the tree, so that every walk keeps the same files.
constexpr const char* folder_rules = "*.tmp\n!keep.tmp\n/generated/\nbuild*/\ndocs/**/*.pdf\n";

// Each benchmark sets the tree up as it needs it, whatever ran before.
void set_up(IgnoreFiles ignore_files, Repository repository) {
    const std::filesystem::path root = tree().root();
    std::filesystem::remove_all(root / ".git");
    std::filesystem::remove(root / ".gitignore");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_directory()) continue;
        const auto file = entry.path() / ".gitignore";
        if (ignore_files == IgnoreFiles::every_folder) {
            std::ofstream(file) << folder_rules;
        } else {
            std::filesystem::remove(file);
        }
    }
    if (ignore_files != IgnoreFiles::none) {
        std::ofstream(root / ".gitignore") << "*.log\n/no-such-folder/\n";
    }
    if (repository == Repository::none) return;
    run_git("init -q");
    if (repository == Repository::nothing_added) return;
    run_git("add -A");
    run_git("-c user.name=bench -c user.email=bench@localhost commit -q -m tree");
}

// Writes out what the set-up changed (the first one makes 100 000 files), so that the
// write-back does not run during the walks measured next.
void settle() { ::sync(); }

void walk(benchmark::State& state, bool smart_select) {
    settle();
    std::size_t files = 0;
    for (auto _ : state) {
        files = discover(tree().root(), smart_select);
        benchmark::DoNotOptimize(files);
    }
    state.counters["files"] = static_cast<double>(files);
}

void BM_RulesOff(benchmark::State& state) {
    set_up(IgnoreFiles::none, Repository::none);
    walk(state, false);
}

void BM_NameRulesOnly(benchmark::State& state) {
    set_up(IgnoreFiles::none, Repository::none);
    walk(state, true);
}

void BM_IgnoreFileOutsideGit(benchmark::State& state) {
    set_up(IgnoreFiles::root, Repository::none);
    walk(state, true);
}

void BM_GitWorkTreeNothingAdded(benchmark::State& state) {
    set_up(IgnoreFiles::root, Repository::nothing_added);
    walk(state, true);
}

void BM_GitWorkTreeIgnoreFileInEveryFolder(benchmark::State& state) {
    set_up(IgnoreFiles::every_folder, Repository::nothing_added);
    walk(state, true);
}

void BM_GitWorkTreeAllCommitted(benchmark::State& state) {
    set_up(IgnoreFiles::root, Repository::all_committed);
    walk(state, true);
}

BENCHMARK(BM_RulesOff)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_NameRulesOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_IgnoreFileOutsideGit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_GitWorkTreeNothingAdded)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_GitWorkTreeIgnoreFileInEveryFolder)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_GitWorkTreeAllCommitted)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
