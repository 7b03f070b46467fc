// Texts at the file boundary: code page 1250 in the records, UTF-8 in the grids.
#include "LurixFixture.h"
#include "route-designer/CatalogStore.h"
#include "route-designer/RouteStore.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit2.h"

namespace {

// Each row's text goes through SetText, and the field's whole 256 bytes are compared with Counted
// of the expected stored bytes, so the bytes after the text are checked too.
TEST(CountedText, StoresCodePage1250CutTo255Bytes) {
    struct Row { const char* name; std::string text; std::string stored; };
    const Row rows[] = {
        {"empty", "", ""},
        {"kind with a diacritic", "Vlákno", VlaknoCp1250},
        {"255 bytes kept whole", std::string(255, 'a'), std::string(255, 'a')},
        {"300 bytes cut", std::string(300, 'a'), std::string(255, 'a')},
        // 300 two-byte UTF-8 characters are 300 bytes in the code page, cut there.
        {"300 letters with a caron cut by code page bytes", [] { std::string s; for (int i = 0; i < 300; ++i) s += "č"; return s; }(),
         std::string(255, '\xE8')},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TCountedText field{};
        // Filling with 0x55 first means any byte SetText leaves untouched would differ from what
        // Counted builds and fail the comparison.
        std::fill(std::begin(field.Bytes), std::end(field.Bytes), 0x55);
        field.SetText(r.text);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(field.Bytes), 256), Counted(r.stored));
    }
}

class RecordTextTest : public LurixTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(RecordTextTest, RouteFileTextsShowAsTheyAreCountedAndDecoded) {
    std::array<std::string, 11> texts = RouteTexts(1);
    texts[rfKind] = VlaknoCp1250;
    texts[rfDesignation] = std::string(255, 'd');
    texts[rfNote] = "Zesilova\xE8 \x8A\x9A";  // "Zesilovač Šš"
    std::string record = RouteRecord(texts);
    // Bytes after a text's length carry no meaning.
    record.replace(256 * rfWavelength, 8, std::string("\x03" "abcXYZ!", 8));
    Env.WriteFile("one.trasa", record);
    OpenRoute("one.trasa");
    TStringGrid* grid = Form1->seznam;
    // Column 1 is the single element; rows 1, 2, 3, 4 and 11 hold kind, designation, wavelength,
    // attenuation and note.
    EXPECT_EQ(grid->Cell(1, 1), "Vlákno");
    EXPECT_EQ(grid->Cell(1, 2), std::string(255, 'd'));
    EXPECT_EQ(grid->Cell(1, 3), "abc");
    EXPECT_EQ(grid->Cell(1, 11), "Zesilovač Šš");
    EXPECT_EQ(grid->Cell(1, 4), texts[rfAttenuation]);
}

TEST_F(RecordTextTest, RouteElementMadeByTheProgramIsWrittenInCodePage1250) {
    auto element = std::make_unique<TRouteElement>();
    std::array<std::string, 11> texts = RouteTexts(1);
    texts[rfKind] = "Vlákno";
    texts[rfNote] = std::string(300, 'n');
    for (int k = 0; k < 11; ++k) element->Fields[k].SetText(texts[k]);
    Route.Append(std::move(element));
    ShowRouteInGrid(Form1);
    // The 300-byte note was already cut by SetText when the element was built, so the grid shows
    // 255 bytes.
    EXPECT_EQ(Form1->seznam->Cell(1, 11), std::string(255, 'n'));

    // The expected file choice and the "Uloženo" box are queued before the click that asks for
    // them.
    User.ExpectFile(PathOf("made.trasa")).ExpectBox("Uloženo");
    Form1->ToolButton3->UserClick();
    // The expected record uses the code-page bytes for the kind and the 255-byte note, which is
    // what SetText stored, not the UTF-8 texts given.
    texts[rfKind] = VlaknoCp1250;
    texts[rfNote] = std::string(255, 'n');
    EXPECT_TRUE(Env.ReadFile("made.trasa") == RouteRecord(texts));
}

TEST_F(RecordTextTest, KindIndexNamesTheKindOrNothing) {
    struct Row { const char* name; std::int32_t kindIndex; const char* shown; };
    const Row rows[] = {
        {"0 source", 0, "Zdroj"},       {"1 fibre", 1, "Vlákno"},   {"2 detector", 2, "Detektor"},
        {"3 connector", 3, "Konektor"}, {"4 amplifier", 4, "Zesilovač"},
        {"-1 (FF FF FF FF)", -1, ""},  {"5, above the list", 5, ""}, {"256 (00 01 00 00)", 256, ""},
    };
    std::string file;
    // The file is one record per row, each with the same catalogue texts and a different kind
    // index, shown in grid column i + 1.
    for (const Row& r : rows) file += CatalogRecord(CatalogTexts(1), r.kindIndex);
    Env.WriteFile("kinds.komp", file);
    LoadCatalogFile(Form2, PathOf("kinds.komp"));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        int col = int(i) + 1;
        EXPECT_EQ(Form2->seznam1->Cell(col, 1), rows[i].shown);
        EXPECT_EQ(Form2->seznam1->Cell(col, 2), "c1f0");
        EXPECT_EQ(Form2->seznam1->Cell(col, 11), "c1f9");
    }
    // The index goes back little-endian at offset 2560 of each record, unknown ones too.
    User.ExpectBox("Uloženo");
    SaveCatalogFile(Form2, PathOf("saved.komp"));
    std::string saved = Env.ReadFile("saved.komp");
    EXPECT_TRUE(saved == file);
    // Records are 2564 bytes long. The second record's index (1) and the sixth's (-1) are written
    // back as stored, though the grid showed the sixth as empty.
    EXPECT_EQ(saved.substr(2564 + 2560, 4), std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(saved.substr(5 * 2564 + 2560, 4), std::string("\xFF\xFF\xFF\xFF", 4));
}

}  // namespace
