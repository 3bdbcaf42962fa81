#!/usr/bin/env bash
# Whole-process figures of the registration exhibit on the generated tree of 100 000 files in
# 5 000 folders (about 1 GB), warm cache, beside the normal run's full scan of the same tree
# (no limit, --dry-run), with peak memory. Prints a Markdown table.
#   bench/exhibit.sh [TREE]   (default: $TMPDIR/velloran-bench-tree, made when missing)
# Needs the optimised build and the benchmark tools (scripts/install-deps --bench).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$root/build/default/bin"
tree="${1:-${TMPDIR:-/tmp}/velloran-bench-tree}"
runs="${RUNS:-5}"

source "$root/bench/whole_process.sh"
prepare
cli="$bin/velloran-cli"
find "$tree" -type f -exec cat {} + >/dev/null  # warm the page cache

declare -A label command
order=(scan exhibit exhibit_written)
label[scan]="velloran-cli full scan (no limit, --dry-run)"
command[scan]="$cli $tree -q -n 1000000000000 --dry-run"
label[exhibit]="velloran-cli --exhibit --dry-run"
command[exhibit]="$cli $tree -q --exhibit --name n --software-version v --dry-run"
label[exhibit_written]="velloran-cli --exhibit, document and page map written"
command[exhibit_written]="$cli $tree -q --exhibit --name n --software-version v -o $work/e.docx --map $work/e.csv"

declare -A mean spread peak
for key in "${order[@]}"; do measure "$key" "$runs" 1; done

echo "Tree: $(find "$tree" -type f | wc -l) files, $(du -sh --apparent-size "$tree" | cut -f1); $runs runs each."
echo
echo "| Command | Time (s) | Ratio | Peak memory |"
echo "|---|---|---|---|"
row scan "baseline"
row exhibit "$(ratio "${mean[exhibit]}" "${mean[scan]}") × full scan (goal ≤ 1.3)"
row exhibit_written "$(ratio "${mean[exhibit_written]}" "${mean[scan]}") × full scan"
