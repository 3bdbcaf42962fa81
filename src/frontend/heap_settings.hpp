#pragma once

namespace velloran {

// Sets the C library's heap up for a run that reads many files on several threads, before
// the run starts. Each file is read through a buffer of 128 KiB; left to its defaults, each
// thread's heap hands those pages back to the kernel when a file is done and faults them in
// again for the next one, which costs more than reading the file. Kept, they are reused.
void keep_freed_heap_memory() noexcept;

}  // namespace velloran
