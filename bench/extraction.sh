#!/usr/bin/env bash
# Whole-process figures of the extraction on a generated tree of 100 000 files in 5 000
# folders, about 1 GB, warm cache, each next to its baseline. Prints a Markdown table.
#   bench/extraction.sh [TREE]   (default: $TMPDIR/velloran-bench-tree, made when missing)
# Needs the optimised build (cmake --preset default && cmake --build --preset default) and
# the benchmark tools (scripts/install-deps --bench: hyperfine, cloc, GNU time).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$root/build/default/bin"
tree="${1:-${TMPDIR:-/tmp}/velloran-bench-tree}"
runs="${RUNS:-10}"

source "$root/bench/whole_process.sh"
prepare bench_read_files
cli="$bin/velloran-cli"
huge=1000000000000

# The files a full scan reads, in its order, for cat to read the same bytes.
"$cli" "$tree" -n "$huge" --dry-run | sed -n 's/ : [0-9]* lines$//p' | tr '\n' '\0' >"$work/files"
find "$tree" -type f -exec cat {} + >/dev/null  # warm the page cache

declare -A label command
order=(default find scan cat read cloc)
label[default]="velloran-cli default run (3000 lines, document written)"
command[default]="$cli $tree -q -o $work/code.docx"
label[find]="find DIR -type f"
command[find]="find $tree -type f"
label[scan]="velloran-cli full scan (no limit, --dry-run)"
command[scan]="$cli $tree -q -n $huge --dry-run"
label[cat]="cat of the same files"
command[cat]="xargs -0 cat -- <$work/files"
label[read]="plain read of the same files (open, read, close)"
command[read]="$bin/bench_read_files <$work/files"
label[cloc]="cloc DIR"
command[cloc]="cloc --quiet $tree"

declare -A mean spread peak
for key in "${order[@]}"; do
  if [[ $key == cloc ]]; then measure "$key" 2 0; else measure "$key" "$runs" 1; fi
done

echo "Tree: $(find "$tree" -type f | wc -l) files, $(du -sh --apparent-size "$tree" | cut -f1)," \
     "$(tr -cd '\0' <"$work/files" | wc -c) read by the full scan; $runs runs each (cloc 2)."
echo
echo "| Command | Time (s) | Ratio | Peak memory |"
echo "|---|---|---|---|"
row default "$(ratio "${mean[default]}" "${mean[find]}") × find"
row find "baseline"
row scan "$(ratio "${mean[scan]}" "${mean[cat]}") × cat, $(ratio "${mean[scan]}" "${mean[read]}") × plain read, $(ratio "${mean[cloc]}" "${mean[scan]}") × faster than cloc"
row cat "baseline"
row read "reference"
row cloc "baseline"
