// Reads the files named on standard input (separated by NUL bytes) to their end in 64 KiB
// blocks and prints how many bytes it read: the bare cost of opening and reading them, with
// no line work, for the whole-process benchmark.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main() {
    std::vector<char> buffer(64 * 1024);
    unsigned long long total = 0;
    for (std::string path; std::getline(std::cin, path, '\0');) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            std::perror(path.c_str());
            return 1;
        }
        ssize_t count = 0;
        while ((count = ::read(fd, buffer.data(), buffer.size())) > 0) total += static_cast<unsigned long long>(count);
        ::close(fd);
    }
    std::cout << total << '\n';
    return 0;
}
