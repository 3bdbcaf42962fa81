#!/usr/bin/env bash
# The exhibit's PDF and its fonts: velloran-cli --exhibit -o x.pdf on two generated projects
# of 60 pages, one of Chinese comments and strings, one that adds symbols, arrows, box
# drawing, Arabic, Georgian, Cyrillic, Greek and emoji (characters that fall back to other
# installed fonts). Prints a Markdown table: the best wall clock and CPU time of RUNS runs
# (default 5), the PDF's size, and the fonts pdffonts lists. CLI= another build's velloran-cli
# for a comparison.
# Needs the optimised build of velloran-cli (cmake --build --preset default --target velloran-cli).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="${CLI:-$root/build/default/bin/velloran-cli}"
runs="${RUNS:-5}"
[[ -x "$cli" ]] || { echo "build velloran-cli first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 40 files of 150 lines, each line one printed line: 6 000 lines, the first and last 30 pages.
make_project() {  # DIR LINE-SUFFIX
  mkdir -p "$1/src"
  for f in $(seq 1 40); do
    for l in $(seq 1 150); do
      echo "    result_$l = compute(\"软件著作权登记 $f\", $l);  // 中文注释：日文人大 $l$2"
    done >"$1/src/m$f.c"
  done
}
make_project "$work/chinese" ""
make_project "$work/mixed" " ⏏⚠⏳‿◠→←┌─┐ مرحبا ქართული Привет Ωμέγα 😀"

# The best wall-clock and the best CPU (user + system) seconds of RUNS runs of "$@": on a
# machine that others share the CPU figure is the steadier.
best_seconds() {
  local wall cpu best_wall="" best_cpu=""
  for _ in $(seq 1 "$runs"); do
    read -r wall cpu < <(/usr/bin/time -f "%e %U %S" "$@" 2>&1 >/dev/null | tail -1 |
                         awk '{print $1, $2 + $3}')
    if [[ -z "$best_wall" ]] || (( $(echo "$wall < $best_wall" | bc) )); then best_wall=$wall; fi
    if [[ -z "$best_cpu" ]] || (( $(echo "$cpu < $best_cpu" | bc) )); then best_cpu=$cpu; fi
  done
  printf "%.2f | %.2f" "$best_wall" "$best_cpu"
}

echo "| project (60 pages) | wall (s) | CPU (s) | size (bytes) | fonts |"
echo "|---|---:|---:|---:|---|"
for project in chinese mixed; do
  pdf="$work/$project.pdf"
  seconds=$(best_seconds "$cli" "$work/$project" --exhibit -q --name 示例软件 --software-version V1.0 -o "$pdf")
  fonts=$(pdffonts "$pdf" | tail -n +3 | awk '{print $1}' | sed -E 's/^[A-Z]{6}\+//' | sort -u | paste -sd, - | sed 's/,/, /g')
  echo "| $project | $seconds | $(stat -c %s "$pdf") | $fonts |"
done
