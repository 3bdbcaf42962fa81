# Shared by the whole-process benchmark scripts (sourced, not run): prepares the tree, times
# each command with hyperfine and takes its peak memory with GNU time. Expects `$root`, `$bin`
# and `$tree` to be set; `measure` expects the associative arrays `command`, `mean`, `spread`
# and `peak`.

# prepare PROGRAM...: installs the benchmark tools, checks that the optimised build holds
# velloran-cli, bench_make_tree and the programs named, makes the generated tree when `$tree`
# is missing, and opens the work folder `$work`, removed at exit.
prepare() {
  "$root/scripts/install-deps" --bench
  local program
  for program in velloran-cli bench_make_tree "$@"; do
    [[ -x "$bin/$program" ]] || {
      echo "build first: cmake --preset default && cmake --build --preset default" >&2; exit 1; }
  done
  [[ -d "$tree" ]] || "$bin/bench_make_tree" "$tree" >&2
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
}

# measure KEY RUNS WARMUP: times "${command[KEY]}" and fills mean, spread and peak for KEY.
measure() {
  local key=$1 runs=$2 warmup=$3
  hyperfine --style none --warmup "$warmup" --runs "$runs" --export-json "$work/$key.json" \
    "${command[$key]} >/dev/null" >/dev/null 2>&1
  read -r mean[$key] spread[$key] < <(/usr/bin/python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))["results"][0]
print("%.3f %.3f" % (r["mean"], r["stddev"] or 0))' "$work/$key.json")
  /usr/bin/time -f '%M' -o "$work/$key.rss" bash -c "${command[$key]} >/dev/null"
  peak[$key]=$(tail -n 1 "$work/$key.rss")
}

ratio() { /usr/bin/python3 -c "print(f'{$1/$2:.2f}')"; }

# row KEY RATIO_TEXT: one Markdown table row.
row() { echo "| ${label[$1]} | ${mean[$1]} ± ${spread[$1]} | $2 | $((peak[$1] / 1024)) MB |"; }
