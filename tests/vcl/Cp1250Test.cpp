/*
 * Checks the conversion between the CP1250 single-byte code page and UTF-8 in both directions.
 * Where the system iconv offers CP1250, the defined upper-half bytes are compared with it. A short
 * list of bytes that iconv leaves undefined must map to the matching C1 control characters and
 * back. A round trip over all 256 bytes must return the input unchanged. Parameterised tables then
 * fix whole texts that convert both ways and texts that Utf8ToCp1250 must replace with question
 * marks.
 */
#include "vcl/Cp1250.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iconv.h>
#include <string>

namespace {

// One conversion through the system's iconv; false when iconv refuses the input.
bool Iconv(const char* to, const char* from, const std::string& input, std::string& output)
{
    // iconv_open reports an unknown encoding by returning (iconv_t)-1; that failure is also what
    // makes the first test skip.
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    // iconv advances a non-const char* through the input, so the text is copied into a buffer it
    // may walk.
    std::string in = input;
    // Big enough for the one-byte inputs and their short results; a larger output would make iconv
    // fail and the helper return false.
    char buffer[64];
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // iconv returns (size_t)-1 for an invalid or cut sequence or a full buffer; leftover input is
    // treated as a refusal as well.
    if (result == static_cast<std::size_t>(-1) || inLeft != 0)
        return false;
    output.assign(buffer, outPtr);
    return true;
}

// The bytes the table itself leaves without a character; the first test expects iconv to leave
// exactly this set undefined.
bool IsUndefined(int byte)
{
    return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}

TEST(Cp1250Table, MatchesTheSystemIconvForEveryDefinedByte)
{
    {
        std::string probe;
        // Converting a plain letter tells whether this iconv knows CP1250 at all; without it, the
        // test is skipped rather than failed.
        if (!Iconv("UTF-8", "CP1250", "A", probe))
            GTEST_SKIP() << "iconv has no CP1250";
    }
    // Only the upper half is compared with iconv; the lower half is exercised by the round-trip
    // test below.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << byte);
        const std::string one(1, static_cast<char>(byte));
        std::string expected;
        const bool defined = Iconv("UTF-8", "CP1250", one, expected);
        EXPECT_EQ(defined, !IsUndefined(byte)) << "iconv and the table disagree on what is defined";
        if (!defined)
            continue;
        EXPECT_EQ(Cp1250ToUtf8(one), expected);
        std::string back;
        // The reverse direction is checked against iconv's own reverse of the same UTF-8, not
        // against the original byte.
        ASSERT_TRUE(Iconv("CP1250", "UTF-8", expected, back));
        EXPECT_EQ(Utf8ToCp1250(expected), back);
    }
}

TEST(Cp1250Table, UndefinedBytesBecomeTheirC1Controls)
{
    for (int byte : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << byte);
        const std::string one(1, static_cast<char>(byte));
        // UTF-8 writes the code points 0x80 to 0xBF as 0xC2 followed by the same byte, so each
        // undefined byte maps to the control with its own number.
        const std::string control = {static_cast<char>(0xC2), static_cast<char>(byte)};
        EXPECT_EQ(Cp1250ToUtf8(one), control);
        EXPECT_EQ(Utf8ToCp1250(control), one);
    }
}

TEST(Cp1250Table, EveryByteSurvivesALoadAndASave)
{
    std::string all;
    // Built with += so the zero byte stays part of the string instead of ending it.
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all)), all);
}

struct TextRow {
    const char* Name;
    std::string Utf8;
    std::string Cp1250;
    friend void PrintTo(const TextRow& row, std::ostream* os) { *os << row.Name; }
};

// Texts that both directions turn into each other.
class Cp1250Texts : public testing::TestWithParam<TextRow> {};

TEST_P(Cp1250Texts, ConvertBothWays)
{
    EXPECT_EQ(Utf8ToCp1250(GetParam().Utf8), GetParam().Cp1250);
    EXPECT_EQ(Cp1250ToUtf8(GetParam().Cp1250), GetParam().Utf8);
}

// Strings with a zero byte are built with an explicit length, since a literal alone would stop at
// the zero.
INSTANTIATE_TEST_SUITE_P(Table, Cp1250Texts, testing::Values(
    TextRow{"Fibre", "Vlákno", "\x56\x6C\xE1\x6B\x6E\x6F"},
    TextRow{"Amplifier", "Zesilovač", "Zesilova\xE8"},
    TextRow{"Source", "Zdroj", "Zdroj"},
    TextRow{"ProtocolLetters", "řŘěĚůŮžŽšŠ", "\xF8\xD8\xEC\xCC\xF9\xD9\x9E\x8E\x9A\x8A"},
    TextRow{"EuroAndQuotes", "€„“", "\x80\x84\x93"},
    TextRow{"ZeroByteAndLineEnd", std::string("a\0b\r\n", 5), std::string("a\0b\r\n", 5)},
    TextRow{"Empty", "", ""}),
    [](const testing::TestParamInfo<TextRow>& info) { return std::string(info.param.Name); });

// Texts that cannot be written in the code page: one '?' per character or stray byte.
class Utf8ToCp1250Replaces : public testing::TestWithParam<TextRow> {};

TEST_P(Utf8ToCp1250Replaces, WithQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1250(GetParam().Utf8), GetParam().Cp1250);
}

// The count of '?' follows the input. A valid character outside the code page gives one '?'
// however many bytes it takes: ø, 日 and 本 give three, and the four-byte character gives one. Each
// byte of a malformed, overlong, surrogate or out-of-range sequence gives its own '?'. A valid
// character right after a bad byte still converts.
INSTANTIATE_TEST_SUITE_P(Table, Utf8ToCp1250Replaces, testing::Values(
    TextRow{"OutsideTheCodePage", "ø日本", "???"},
    TextRow{"FourByteCharacter", "a\U0001F600b", "a?b"},
    TextRow{"OtherC1Control", "\xC2\x80", "?"},
    TextRow{"StrayContinuation", "a\x80z", "a?z"},
    TextRow{"LeadAtTheEnd", "x\xC3", "x?"},
    TextRow{"CutSequence", "\xE2\x82x", "??x"},
    TextRow{"Overlong", "\xC0\xAF", "??"},
    TextRow{"OverlongThreeBytes", "\xE0\x80\xAF", "???"},
    TextRow{"Surrogate", "\xED\xA0\x80", "???"},
    TextRow{"BeyondUnicode", "\xF4\x90\x80\x80", "????"},
    TextRow{"InvalidLead", "\xFF\xFE", "??"},
    TextRow{"ValidAfterInvalid", "\xFFá", "?\xE1"}),
    [](const testing::TestParamInfo<TextRow>& info) { return std::string(info.param.Name); });

} // namespace
