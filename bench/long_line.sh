#!/usr/bin/env bash
# The exhibit's dry run on a Java file of ordinary lines holding one string literal of letters
# 20 000 and 200 000 characters long (4 000 ordinary lines beside the longer one, so that the
# file is not judged minified), and on a real code base when one is named. With BASELINE set
# to another velloran-cli, that one is timed too, once, on the 20 000-character case and the
# code base only: a build whose scans grow with the square of a line's length takes about a
# minute on the first and does not end on the second.
#   bench/long_line.sh [CODE_BASE]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$root/build/default/bin/velloran-cli"
[[ -x "$cli" ]] || { echo "build first: cmake --build --preset default --target velloran-cli" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

make_project() {  # FOLDER LITERAL_LENGTH ORDINARY_LINES
  /usr/bin/python3 - "$@" <<'PY'
import os, sys
folder, length, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
os.makedirs(folder)
lines = ["public class Main {"]
lines += [f'    static int value{i} = compute({i}, "item {i}") + offset;  // step {i}'
          for i in range(count)]
literal = ("abcdefghijklmnopqrstuvwxyz" * (length // 26 + 1))[:length]
lines.insert(count // 2, f'    static String big = "{literal}";')
lines.append("}")
with open(os.path.join(folder, "Main.java"), "w") as out:
    out.write("\n".join(lines) + "\n")
PY
}

seconds() {  # PROGRAM FOLDER: the dry run's wall time
  local start end
  start=$(date +%s.%N)
  "$1" "$2" -q --exhibit --name n --software-version v --dry-run >/dev/null
  end=$(date +%s.%N)
  /usr/bin/python3 -c "print(f'{$end - $start:.3f}')"
}

make_project "$work/line_20k" 20000 800
make_project "$work/line_200k" 200000 4000
cases=("$work/line_20k" "$work/line_200k")
[[ $# -gt 0 ]] && cases+=("$1")

echo "| Project | This build (s) | Baseline (s) |"
echo "|---|---|---|"
for project in "${cases[@]}"; do
  seconds "$cli" "$project" >/dev/null  # warm
  now=$(seconds "$cli" "$project")
  before=""
  if [[ -n "${BASELINE:-}" && "$project" != "$work/line_200k" ]]; then
    before=$(seconds "$BASELINE" "$project")
  fi
  echo "| ${project#"$work/"} | $now | $before |"
done
