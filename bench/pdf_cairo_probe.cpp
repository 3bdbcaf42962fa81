// The exhibit writer's PDF of the sample pages. Usage: bench_pdf_cairo PAGES FILE; prints the
// seconds the writing took.
#include <chrono>
#include <cstdio>
#include <string>

#include "exhibit_pdf.hpp"
#include "exhibit_sample.hpp"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const auto exhibit = velloran::bench::sample_exhibit(std::stoul(argv[1]));
    const auto start = std::chrono::steady_clock::now();
    velloran::pdf::write_exhibit_pdf(exhibit, "软件", "V1.0", argv[2]);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%.3f\n", took.count());
}
