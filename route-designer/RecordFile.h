#pragma once
// The record files: whole records back to back, no header, no count. One routine
// reads and one writes both the route file and the catalogue file.
#include "route-designer/RecordStore.h"
#include "vcl/Exceptions.h"
#include "vcl/Forms.h"
#include "vcl/RegularFile.h"
#include "vcl/Windows.h"
#include <fstream>
#include <ostream>
#include <string>
#include <type_traits>

// Replaces the store's records by the file's. A trailing part shorter than a record,
// and anything after a failed read, is dropped. False when the path names no regular
// file that can be opened for reading (a folder, a device, a pipe); the store is then
// untouched.
template <class TRecord>
bool ReadRecordFile(const std::string& path, TRecordStore<TRecord>& store) {
    static_assert(std::is_trivially_copyable_v<TRecord>);
    TRegularFile in(path);
    if (!in.IsOpen()) return false;
    store.Clear();
    for (;;) {
        auto record = std::make_unique<TRecord>();  // every byte zero, so every length 0
        if (!in.ReadExactly(record.get(), sizeof(TRecord))) break;
        store.Append(std::move(record));
    }
    return true;
}

// Writes every record of the store, the first one first, each whole. False when the
// stream failed.
template <class TRecord>
bool WriteRecords(std::ostream& out, const TRecordStore<TRecord>& store) {
    static_assert(std::is_trivially_copyable_v<TRecord>);
    for (std::int32_t i = 1; i <= store.Last(); ++i)
        out.write(reinterpret_cast<const char*>(store[i]), sizeof(TRecord));
    out.flush();
    return bool(out);
}

// Opens the file for writing (emptied or created), announces "Uloženo", then writes
// the records. A file that cannot be created, or a write that fails, raises the class
// library's "Cannot create file %s" instead of passing for a success.
template <class TRecord>
void SaveRecordFile(const std::string& path, const TRecordStore<TRecord>& store) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) throw EFCreateError(path);
    // The notice comes between the opening and the writing; the file is empty meanwhile.
    Application->MessageBox("Uloženo", "Informace", MB_OK | MB_ICONINFORMATION);
    bool written = WriteRecords(out, store);
    out.close();
    if (!written || out.fail()) throw EFCreateError(path);
}
