#!/usr/bin/env bash
# Figures of the exhibit's PDF. Prints a Markdown table.
#   1. velloran-cli --exhibit on a generated project of 60 pages and more (Chinese comments
#      and strings): the PDF (-o x.pdf) against the .docx (-o x.docx) and against LibreOffice
#      headless converting that .docx to PDF;
#   2. the PDF libraries weighed, on the same sample pages: cairo (what velloran uses) and Qt's
#      QPdfWriter with QPainter, at 60 and 3 000 pages, time and size.
# Needs the optimised build (cmake --preset default && cmake --build --preset default).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$root/build/default/bin"
[[ -x "$bin/velloran-cli" && -x "$bin/bench_pdf_cairo" && -x "$bin/bench_pdf_qt" ]] || {
  echo "build first: cmake --preset default && cmake --build --preset default" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
project="$work/project"
mkdir -p "$project/src"
# 40 files of 150 lines, each line one printed line: 6 000 lines, the first and last 30 pages.
for f in $(seq 1 40); do
  for l in $(seq 1 150); do
    echo "    result_$l = compute(\"软件著作权登记 $f\", $l);  // 中文注释：日文人大 $l"
  done >"$project/src/m$f.c"
done

seconds() {  # the wall-clock seconds of running "$@"
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  printf "%.3f" "$(echo "$end - $start" | bc)"
}

cli=("$bin/velloran-cli" "$project" --exhibit -q --name 示例软件 --software-version V1.0)
echo "| what | seconds | size (bytes) |"
echo "|---|---:|---:|"
echo "| velloran-cli --exhibit -o x.docx (60 pages) | $(seconds "${cli[@]}" -o "$work/x.docx") | $(stat -c %s "$work/x.docx") |"
echo "| velloran-cli --exhibit -o x.pdf (60 pages) | $(seconds "${cli[@]}" -o "$work/x.pdf") | $(stat -c %s "$work/x.pdf") |"
# LibreOffice's first start makes its profile; that run is not counted.
soffice "-env:UserInstallation=file://$work/profile" --headless --convert-to pdf --outdir "$work/warm" "$work/x.docx" >/dev/null 2>&1
echo "| soffice --headless --convert-to pdf x.docx | $(seconds soffice "-env:UserInstallation=file://$work/profile" --headless --convert-to pdf --outdir "$work/lo" "$work/x.docx") | $(stat -c %s "$work/lo/x.pdf") |"
for pages in 60 3000; do
  echo "| cairo writer, $pages sample pages | $(seconds "$bin/bench_pdf_cairo" "$pages" "$work/c.pdf") | $(stat -c %s "$work/c.pdf") |"
  echo "| QPdfWriter + QPainter, $pages sample pages | $(QT_QPA_PLATFORM=offscreen seconds "$bin/bench_pdf_qt" "$pages" "$work/q.pdf") | $(stat -c %s "$work/q.pdf") |"
done
