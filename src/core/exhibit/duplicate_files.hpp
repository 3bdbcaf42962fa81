#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velloran::exhibit {

// Finds files whose content is identical to an earlier file's: a copied file goes into the
// exhibit once, as the first of its copies in the exhibit's order. Files are known by their
// place in the run's file list; contents by their length and a 64-bit hash (XXH3), never held.
class DuplicateFiles {
public:
    struct Copy {
        std::uint32_t file = 0;
        std::uint32_t original = 0;
    };

    // What tells one content from another: its hash and size.
    struct Key {
        std::size_t hash = 0;
        std::size_t size = 0;
        bool operator==(const Key&) const = default;
    };
    static Key key_of(std::string_view content) noexcept;

    // Keys a content given in pieces, in order, as key_of keys it whole.
    class Keyer {
    public:
        Keyer();
        ~Keyer();
        Keyer(Keyer&&) noexcept;
        Keyer& operator=(Keyer&&) noexcept;

        void add(std::string_view piece) noexcept;
        Key key() const noexcept;

    private:
        struct State;
        std::unique_ptr<State> state_;
        std::size_t size_ = 0;
    };

    // The earlier file with the same content as the one `content` keys, or none; the first
    // file of a content is remembered as its original. Empty content is nobody's copy.
    std::optional<std::uint32_t> original_of(const Key& content, std::uint32_t file);
    // Gives every file the place `new_index[file]` once the run's file list is put in another
    // order.
    void renumber(const std::vector<std::uint32_t>& new_index);
    // The copies found, in the order they were met.
    const std::vector<Copy>& copies() const noexcept { return copies_; }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept { return key.hash ^ key.size; }
    };

    std::unordered_map<Key, std::uint32_t, KeyHash> originals_;
    std::vector<Copy> copies_;
};

}  // namespace velloran::exhibit
