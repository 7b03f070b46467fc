/*
 * Reads a whole file, cuts it at the first zero byte and converts its code page 1250 bytes to
 * UTF-8.
 */
#include "pmd-calculator/ValuesFile.h"

#include "vcl/Cp1250.h"

#include "vcl/RegularFile.h"

#include <cstring>

std::optional<std::string> ReadValuesFile(const std::string& path)
{
    TRegularFile file(path);
    std::optional<std::string> bytes = file.ReadRest();
    if (!bytes)
        return std::nullopt;
    // A zero byte ends the text.
    bytes->resize(std::strlen(bytes->c_str()));
    return Cp1250ToUtf8(*bytes);
}
