#include "exhibit/duplicate_files.hpp"

#include <xxhash.h>

#include <new>

namespace velloran::exhibit {

struct DuplicateFiles::Keyer::State {
    XXH3_state_t* xxh3 = XXH3_createState();
    State() {
        if (!xxh3) throw std::bad_alloc();
        XXH3_64bits_reset(xxh3);
    }
    ~State() { XXH3_freeState(xxh3); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
};

DuplicateFiles::Keyer::Keyer() : state_(std::make_unique<State>()) {}
DuplicateFiles::Keyer::~Keyer() = default;
DuplicateFiles::Keyer::Keyer(Keyer&&) noexcept = default;
DuplicateFiles::Keyer& DuplicateFiles::Keyer::operator=(Keyer&&) noexcept = default;

void DuplicateFiles::Keyer::add(std::string_view piece) noexcept {
    XXH3_64bits_update(state_->xxh3, piece.data(), piece.size());
    size_ += piece.size();
}

DuplicateFiles::Key DuplicateFiles::Keyer::key() const noexcept {
    return {static_cast<std::size_t>(XXH3_64bits_digest(state_->xxh3)), size_};
}

DuplicateFiles::Key DuplicateFiles::key_of(std::string_view content) noexcept {
    return {static_cast<std::size_t>(XXH3_64bits(content.data(), content.size())),
            content.size()};
}

std::optional<std::uint32_t> DuplicateFiles::original_of(const Key& content,
                                                         std::uint32_t file) {
    if (content.size == 0) return std::nullopt;
    const auto [found, inserted] = originals_.try_emplace(content, file);
    if (inserted) return std::nullopt;
    copies_.push_back({file, found->second});
    return found->second;
}

void DuplicateFiles::renumber(const std::vector<std::uint32_t>& new_index) {
    for (auto& [key, file] : originals_) file = new_index[file];
    for (Copy& copy : copies_) {
        copy.file = new_index[copy.file];
        copy.original = new_index[copy.original];
    }
}

}  // namespace velloran::exhibit
