#pragma once
// A regular file opened for reading. Whatever else a path can name (a folder, a
// device, a pipe, a socket) counts as a file that cannot be opened: a device such as
// an endless source of zeros would be read until memory runs out, and a pipe without
// a writer would block the program at the opening.
#include <cstddef>
#include <optional>
#include <string>

class TRegularFile {
public:
    explicit TRegularFile(const std::string& path);
    ~TRegularFile();
    TRegularFile(const TRegularFile&) = delete;
    TRegularFile& operator=(const TRegularFile&) = delete;

    bool IsOpen() const { return Fd >= 0; }
    // The descriptor, -1 when the file is not open.
    int Handle() const { return Fd; }
    // Reads exactly size bytes; false at the end of the file or on a read error first.
    bool ReadExactly(void* data, std::size_t size);
    // Everything from here to the end; nothing on a read error.
    std::optional<std::string> ReadRest();

private:
    // One read, tried again when a signal interrupts it: bytes read, 0 at the end, -1.
    long ReadSome(char* data, std::size_t size);
    int Fd = -1;
};
