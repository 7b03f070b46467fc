#include "pmd-calculator/ValuesFile.h"

#include "vcl/Cp1250.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <vector>

std::optional<std::string> ReadValuesFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    struct Closer {
        std::FILE* f;
        ~Closer() { std::fclose(f); }
    } closer{file};

    // Only a plain file has an end to seek to; a folder would report a huge size.
    struct stat info {};
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // The size is the position of the end.
    if (std::fseek(file, 0, SEEK_END) != 0)
        return std::nullopt;
    const long size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return std::nullopt;

    // One byte more than the file, all zero, so the text always ends in the buffer.
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '\0');
    const std::size_t read = std::fread(buffer.data(), 1, static_cast<std::size_t>(size), file);
    if (std::ferror(file))
        return std::nullopt;
    buffer[read] = '\0';
    return Cp1250ToUtf8(std::string(buffer.data(), std::strlen(buffer.data())));
}
