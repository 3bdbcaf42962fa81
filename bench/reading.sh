#!/usr/bin/env bash
# Whole-process figures of the reading threads, warm cache, each beside its baseline: the full
# scan and the exhibit beside a plain one-core read loop over the files the full scan reads,
# the full scan on one thread, and the default run beside find. Prints a Markdown table.
#   bench/reading.sh [TREE]   (default: $TMPDIR/velloran-bench-tree, made when missing; any
#                              folder of source code will do)
# Needs the optimised build and the benchmark tools (scripts/install-deps --bench).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$root/build/default/bin"
tree="${1:-${TMPDIR:-/tmp}/velloran-bench-tree}"
runs="${RUNS:-5}"

source "$root/bench/whole_process.sh"
prepare bench_read_files
cli="$bin/velloran-cli"
huge=1000000000000

# The files a full scan reads, in its order, for the read loop to read the same bytes.
"$cli" "$tree" -n "$huge" --dry-run --encoding auto --threads 1 2>/dev/null |
  sed -n 's/ : [0-9]* lines$//p' | tr '\n' '\0' >"$work/files"
find "$tree" -type f -exec cat {} + >/dev/null 2>&1 || true  # warm the page cache

declare -A label command
order=(read scan scan_one exhibit default find)
label[read]="plain read loop over the full scan's files (open, read, close; one core)"
command[read]="$bin/bench_read_files <$work/files"
label[scan]="velloran-cli full scan (-n above the tree's size, --dry-run)"
command[scan]="$cli $tree -q -n $huge --dry-run --encoding auto"
label[scan_one]="the same on one thread (--threads 1)"
command[scan_one]="$cli $tree -q -n $huge --dry-run --encoding auto --threads 1"
label[exhibit]="velloran-cli --exhibit --dry-run"
command[exhibit]="$cli $tree -q --exhibit --name n --software-version v --dry-run"
label[default]="velloran-cli default run (3000 lines, document written)"
command[default]="$cli $tree -q --encoding auto -o $work/code.docx"
label[find]="find DIR -type f"
command[find]="find $tree -type f"

declare -A mean spread peak
for key in "${order[@]}"; do measure "$key" "$runs" 1; done

echo "Tree: $tree, $(find "$tree" -type f | wc -l) files, $(du -sh --apparent-size "$tree" | cut -f1)," \
     "$(tr -cd '\0' <"$work/files" | wc -c) read by the full scan; $runs runs each; $(nproc) cores."
echo
echo "| Command | Time (s) | Ratio | Peak memory |"
echo "|---|---|---|---|"
row read "baseline"
row scan "$(ratio "${mean[scan]}" "${mean[read]}") × read loop (goal ≤ 0.8)"
row scan_one "$(ratio "${mean[scan_one]}" "${mean[read]}") × read loop; threads: $(ratio "${mean[scan]}" "${mean[scan_one]}") × this"
row exhibit "$(ratio "${mean[exhibit]}" "${mean[read]}") × read loop (goal ≤ 0.9)"
row default "$(ratio "${mean[default]}" "${mean[find]}") × find (goal ≤ 1.1)"
row find "baseline"
