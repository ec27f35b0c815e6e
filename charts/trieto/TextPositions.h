#pragma once
// Positions by text, in open addressing over a power-of-two table: a breakdown looks up one text
// per record, where a node map's allocations and prime-modulo buckets cost more than the counting.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jxcharts {

class TextPositions {
public:
    void Clear() {
        slots_.clear();
        texts_.clear();
    }
    // 0 when no position is held for the text.
    int32_t Find(std::string_view text) const {
        if (slots_.empty()) return 0;
        const uint32_t hash = Hash(text);
        for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const Slot& slot = slots_[i];
            if (slot.held == 0) return 0;
            const Held& held = texts_[slot.held - 1];
            if (slot.hash == hash && held.text == text) return held.position;
        }
    }
    // For a text that holds no position yet; position > 0.
    void Insert(std::string_view text, int32_t position) {
        if ((texts_.size() + 1) * 2 > slots_.size()) Grow();
        texts_.push_back({std::string(text), position});
        Place({Hash(text), static_cast<uint32_t>(texts_.size())});
    }

private:
    // Small slots keep the table in cache; the texts live beside it in the order they came.
    struct Slot {
        uint32_t hash = 0;
        uint32_t held = 0;  // 1-based index into texts_; 0: free
    };
    struct Held {
        std::string text;
        int32_t position;
    };
    // FNV-1a, its bits mixed down: the texts are short, where a general string hash costs more
    // than the lookup it serves.
    static uint32_t Hash(std::string_view text) {
        uint64_t hash = 0xcbf29ce484222325ULL;
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        hash ^= hash >> 32;
        hash *= 0xd6e8feb86659fd93ULL;
        hash ^= hash >> 32;
        return static_cast<uint32_t>(hash);
    }
    size_t Mask() const { return slots_.size() - 1; }
    void Place(Slot slot) {
        size_t i = slot.hash & Mask();
        while (slots_[i].held != 0) i = (i + 1) & Mask();
        slots_[i] = slot;
    }
    void Grow() {
        std::vector<Slot> old(std::max<size_t>(64, slots_.size() * 2));
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.held != 0) Place(slot);
    }
    std::vector<Slot> slots_;
    std::vector<Held> texts_;
};

}  // namespace jxcharts
