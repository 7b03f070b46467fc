#pragma once
// The store of the route's elements and of the catalogue's entries: records on the
// heap, owned by the store, indexed from 1. It grows as far as it is filled, so an
// append or a load never writes outside it.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

template <class TRecord>
class TRecordStore {
public:
    TRecordStore() { FSlots.emplace_back(); }  // slot 0 is never used

    // Record i for i from 1 to Last(); nullptr outside that range.
    TRecord* operator[](std::int32_t i) const {
        return i >= 1 && i < End() ? FSlots[i].get() : nullptr;
    }
    // The first free slot: the record count plus 1.
    std::int32_t End() const { return static_cast<std::int32_t>(FSlots.size()); }
    // The index of the last record; 0 when the store is empty.
    std::int32_t Last() const { return End() - 1; }
    bool Empty() const { return End() == 1; }

    void Append(std::unique_ptr<TRecord> record) { FSlots.push_back(std::move(record)); }
    // Releases the last record; an empty store stays as it is.
    void RemoveLast() {
        if (!Empty()) FSlots.pop_back();
    }
    // Puts the record into slot i (1 to Last()) and releases the one it replaces.
    void Replace(std::int32_t i, std::unique_ptr<TRecord> record) {
        if (i >= 1 && i < End()) FSlots[i] = std::move(record);
    }
    // Releases every record.
    void Clear() { FSlots.resize(1); }

private:
    std::vector<std::unique_ptr<TRecord>> FSlots;
};
