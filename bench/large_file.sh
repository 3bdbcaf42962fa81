#!/usr/bin/env bash
# Peak memory and time of the exhibit's dry run on a project holding one very large source
# file: SIZE_MB megabytes (default 2048) of ordinary Java lines, and the same size as one
# single line (a string literal), each beside a small entry file. Files are written once into
# WORK (default a temporary folder, removed at the end) and need twice SIZE_MB of disk.
#   bench/large_file.sh [SIZE_MB]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$root/build/default/bin/velloran-cli"
[[ -x "$cli" ]] || { echo "build first: cmake --build --preset default --target velloran-cli" >&2; exit 1; }
size_mb="${1:-2048}"
work="${WORK:-$(mktemp -d)}"
[[ -n "${WORK:-}" ]] || trap 'rm -rf "$work"' EXIT

make_project() {  # FOLDER SIZE_MB many|one
  /usr/bin/python3 - "$@" <<'PY'
import os, sys
folder, size_mb, shape = sys.argv[1], int(sys.argv[2]), sys.argv[3]
if os.path.exists(os.path.join(folder, "Big.java")):
    sys.exit(0)
os.makedirs(folder, exist_ok=True)
with open(os.path.join(folder, "Application.java"), "w") as out:
    out.write("public class Application {\n    public static void main(String[] a) {}\n}\n")
target = size_mb << 20
with open(os.path.join(folder, "Big.java"), "w") as out:
    out.write("public class Big {\n")
    written = 0
    if shape == "many":
        block = "".join(f'    static int value{i} = compute({i}, "item {i}") + offset;  // step {i}\n'
                        for i in range(10000))
        while written < target:
            out.write(block)
            written += len(block)
    else:
        out.write('    static String big = "')
        block = "abcdefghijklmnopqrstuvwxyz0123456789" * 30000
        while written < target:
            out.write(block)
            written += len(block)
        out.write('";\n')
    out.write("}\n")
PY
}

measure() {  # FOLDER [OPTION...]: seconds and peak resident memory of the dry run
  local folder="$1"
  shift
  /usr/bin/time -f "%e %M" -o "$work/time.txt" \
    "$cli" "$folder" -q --exhibit --name n --software-version v --dry-run "$@" >/dev/null
  read -r seconds kilobytes <"$work/time.txt"
  echo "$seconds s, $((kilobytes / 1024)) MB peak"
}

make_project "$work/many_lines" "$size_mb" many
make_project "$work/one_line" "$size_mb" one
echo "| Project (${size_mb} MB file) | default selection | --include-all |"
echo "|---|---|---|"
for project in many_lines one_line; do
  echo "| $project | $(measure "$work/$project") | $(measure "$work/$project" --include-all) |"
done
