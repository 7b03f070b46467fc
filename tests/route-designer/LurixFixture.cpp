/*
 * Builds the byte images of the route and catalogue files that the tests write, and drives the
 * started program on their behalf. A counted text is a 256-byte field. A route record is eleven
 * such fields, and a catalogue record is ten fields followed by a little-endian 32-bit kind. A
 * file is its records put end to end with nothing between them. HookedUser lets a test act while a
 * box is open.
 */
#include "LurixFixture.h"
#include "vcl/Cp1250.h"
#include "route-designer/ElementKinds.h"
#include "route-designer/Unit1.h"
#include "route-designer/WinMain.h"

int HookedUser::ShowBox(const TBoxRequest& box) {
    // The scripted answer is taken before the hook runs, so the hook sees a box that has already
    // been recorded.
    int answer = ScriptedUser::ShowBox(box);
    if (WhileBoxOpen) WhileBoxOpen(box);
    return answer;
}

void LurixTest::Start() {
    // Start-up finds no standard catalogue and shows a box with this text. Clearing Boxes
    // afterwards means each test counts only its own boxes.
    User.ExpectBox("nelze otevrit");
    ASSERT_EQ(WinMain(), 0);
    ASSERT_NE(Form1, nullptr);
    User.Boxes.clear();
}

void LurixTest::OpenRoute(const std::string& relativePath) {
    User.ExpectFile(PathOf(relativePath));
    Form1->ToolButton2->UserClick();
}

std::string Counted(const std::string& bytes, char filler) {
    std::string field(256, filler);
    // For example, Counted("ab", 'x') gives the byte 2, then "ab", then 253 'x' bytes, 256 bytes
    // in all.
    field[0] = char(bytes.size());
    field.replace(1, bytes.size(), bytes);
    return field;
}

std::string Int32Le(std::int32_t value) {
    // Going through an unsigned value keeps the shifts defined for negative values. For example, 1
    // gives 01 00 00 00 and -1 gives four FF bytes.
    auto v = static_cast<std::uint32_t>(value);
    return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
}

std::array<std::string, 11> RouteTexts(int i) {
    std::array<std::string, 11> texts;
    for (int k = 0; k < 11; ++k) texts[k] = "r" + std::to_string(i) + "f" + std::to_string(k);
    return texts;
}

std::string RouteRecord(const std::array<std::string, 11>& texts, char filler) {
    std::string record;
    for (const auto& t : texts) record += Counted(t, filler);
    return record;
}

std::string RouteFile(int count, char filler) {
    std::string file;
    for (int i = 1; i <= count; ++i) file += RouteRecord(RouteTexts(i), filler);
    return file;
}

std::string RouteFileOfGrid(const TStringGrid& grid) {
    std::string file;
    for (int col = 1; col < grid.ColCount(); ++col) {
        std::array<std::string, 11> texts;
        // Grid row k+1 is field k, and column 0 holds the labels. Cells are UTF-8 while the file
        // holds code page 1250.
        for (int k = 0; k < 11; ++k) texts[k] = Utf8ToCp1250(grid.Cell(col, k + 1));
        file += RouteRecord(texts);
    }
    return file;
}

std::array<std::string, 10> CatalogTexts(int i) {
    std::array<std::string, 10> texts;
    for (int k = 0; k < 10; ++k) texts[k] = "c" + std::to_string(i) + "f" + std::to_string(k);
    return texts;
}

std::string CatalogRecord(const std::array<std::string, 10>& texts, std::int32_t kindIndex, char filler) {
    std::string record;
    for (const auto& t : texts) record += Counted(t, filler);
    return record + Int32Le(kindIndex);
}

std::string CatalogFile(int count, char filler) {
    std::string file;
    // Entries 1 to 5 get the kinds 1, 2, 3, 4 and 0.
    for (int i = 1; i <= count; ++i) file += CatalogRecord(CatalogTexts(i), i % 5, filler);
    return file;
}

std::array<std::string, 11> ColumnTexts(const TStringGrid* grid, int col) {
    std::array<std::string, 11> texts;
    for (int row = 1; row <= 11; ++row) texts[row - 1] = grid->Cell(col, row);
    return texts;
}
