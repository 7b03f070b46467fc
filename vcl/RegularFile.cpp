#include "vcl/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TRegularFile::TRegularFile(const std::string& path)
{
    // Without O_NONBLOCK the opening of a pipe waits for a writer, before there is
    // anything to look at; O_NOCTTY keeps a terminal named as a file from becoming
    // the program's controlling terminal.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    // A regular file's reads wait as usual again: on network and user-space file
    // systems a non-blocking read can fail with EAGAIN.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return;
    }
    Fd = fd;
}

TRegularFile::~TRegularFile()
{
    if (Fd >= 0)
        ::close(Fd);
}

long TRegularFile::ReadSome(char* data, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(Fd, data, size);
        if (!(n < 0 && errno == EINTR))
            return n;
    }
}

bool TRegularFile::ReadExactly(void* data, std::size_t size)
{
    if (Fd < 0)
        return false;
    auto* at = static_cast<char*>(data);
    while (size > 0) {
        const long n = ReadSome(at, size);
        if (n <= 0)
            return false;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> TRegularFile::ReadRest()
{
    if (Fd < 0)
        return std::nullopt;
    std::string text;
    char chunk[65536];
    for (;;) {
        const long n = ReadSome(chunk, sizeof chunk);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return text;
        text.append(chunk, static_cast<std::size_t>(n));
    }
}
