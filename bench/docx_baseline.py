"""The baseline a user would script instead: python-docx appends the same short lines to the
same template, one run per line, and saves.

    docx_baseline.py TEMPLATE OUTPUT LINE_COUNT
"""
import sys

import docx


def line(number):
    # Keep in step with bench_line() in bench_docx.cpp.
    kind = number % 4
    if kind == 0:
        return "    value_%d = compute(%d);\n" % (number, number)
    if kind == 1:
        return "\tif (x > %d) {\n" % number
    if kind == 2:
        return "        return 中文%d;\n" % number
    return "}\n"


def main():
    template, output, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    document = docx.Document(template)
    paragraph = document.paragraphs[0]
    for number in range(count):
        paragraph.add_run(line(number))
    document.save(output)


if __name__ == "__main__":
    main()
