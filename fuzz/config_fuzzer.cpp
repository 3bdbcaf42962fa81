// The configuration file: arbitrary bytes give either settings or a clear failure, an
// exception whose message names the file, and never a crash or a hang (the fuzzer's time
// limit catches those).
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <ostream>
#include <string>

#include "config/config_file.hpp"
#include "project_info.hpp"
#include "scratch_folder.hpp"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    check(out.good());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const std::string project_root = velloran::fuzz::scratch_folder().string();
    static const std::string config_path =
        project_root + "/" + std::string(velloran::config_file_name);
    write_file(config_path, bytes);

    // The configuration line and the ignore line are still made; they go nowhere.
    std::ostream discard(nullptr);
    try {
        const velloran::ProjectInfo info({.request = {.project_root = project_root}}, discard);
        check(!info.source_root().empty());
    } catch (const std::exception& failure) {
        check(std::string_view(failure.what()).find(config_path) != std::string_view::npos);
    }
    return 0;
}
