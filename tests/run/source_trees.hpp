#pragma once

#include "support/temp_dir.hpp"

// Project trees of set shapes, written into an empty folder. Discovery lists a folder's
// files in the order the file system gives, so wherever the order of two files matters,
// the later one sits in a subfolder of the earlier one's folder.
namespace velloran::testing {

// A few hundred small files in several languages across nested folders: empty ones, ones
// with nothing but comments or blank lines, block comments over several lines, CRLF ends.
void write_many_tiny_files(const TempDir& dir);
// Two files of several MB among small ones, so that a file's lines span many reads.
void write_huge_files(const TempDir& dir);
// A chain of 36 folders, each with a file or two.
void write_deep_folders(const TempDir& dir);
// Text that is not UTF-8 in the project's first file, and again in a later file.
void write_invalid_utf8_first(const TempDir& dir);
// Text that is not UTF-8 at line 31 of a file far into the project, and again after it.
void write_invalid_utf8_late(const TempDir& dir);
// With decoding on: bytes no encoding explains in the first file; GBK and Latin-1 after.
void write_undecodable_first(const TempDir& dir);
// With decoding on: GBK and Latin-1 files, then bytes no encoding explains at line 21 of a
// file far into the project.
void write_undecodable_late(const TempDir& dir);
// A source file that is gone when it is read: a dangling symbolic link named like one, then
// a link to itself further down.
void write_vanished_file(const TempDir& dir);
// A source file that its reader may not open (mode 000), in the middle of the project.
void write_unreadable_file(const TempDir& dir);
// Minified and generated files (told by their text) among files people wrote.
void write_machine_made_files(const TempDir& dir);

}  // namespace velloran::testing
