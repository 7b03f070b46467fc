// The route file and the catalogue file are twins: every case runs on both.
#include "LurixFixture.h"
#include "route-designer/CatalogStore.h"
#include "route-designer/ElementKinds.h"
#include "route-designer/RouteStore.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit2.h"
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace {

// One record file kind with its size and its load, save, grid and store functions, so each TEST_P
// runs on the route and on the catalogue.
struct TwinFile {
    const char* Name;
    // Also picks the file extension, and whether the checks that apply only to routes run.
    std::size_t RecordSize;
    // Bytes of count fixture records; filler fills each text field past the text's length.
    std::string (*File)(int count, char filler);
    void (*Load)(const std::string& path);
    void (*Save)(const std::string& path);
    TStringGrid* (*Grid)();
    // Number of the last record in the store, 0 when it is empty.
    std::int32_t (*Last)();
    void (*RemoveLast)();
    // Text of the warning that RemoveLast shows on an empty store.
    const char* EmptyWarning;
    std::array<std::string, 11> (*Shown)(int i);  // what column i shows of fixture record i
    void (*AppendFixtureRecord)(int i);           // record i of the fixture, put into the store
    void (*ShowLast)();
};

// Builds a record from raw file bytes. It copies exactly sizeof(TRecord) bytes, so bytes must hold
// at least that many, and the store takes ownership.
template <class TRecord>
void AppendBytes(TRecordStore<TRecord>& store, const std::string& bytes) {
    auto record = std::make_unique<TRecord>();
    std::memcpy(record.get(), bytes.data(), sizeof(TRecord));
    store.Append(std::move(record));
}

const TwinFile Twins[] = {
    {"Route", 2816, RouteFile,
     [](const std::string& p) { LoadRouteFile(Form1, p); },
     [](const std::string& p) { SaveRouteFile(Form1, p); },
     [] { return Form1->seznam; }, RouteLast,
     [] { RemoveLastRouteElement(Form1); }, "Seznam je prázdný",
     RouteTexts,
     [](int i) { AppendBytes(Route, RouteRecord(RouteTexts(i))); },
     [] { ShowLastRouteElement(nullptr); }},
    {"Catalog", 2564, CatalogFile,
     [](const std::string& p) { LoadCatalogFile(Form2, p); },
     [](const std::string& p) { SaveCatalogFile(Form2, p); },
     [] { return Form2->seznam1; }, CatalogLast,
     [] { RemoveLastCatalogEntry(Form2); }, "Databáze je prázdná",
     [](int i) {
         // A catalogue record keeps its kind as the number i % 5, apart from its texts. The grid
         // shows that kind's text in row 1 and the record's texts below it.
         std::array<std::string, 11> shown{KindText(i % 5)};
         auto texts = CatalogTexts(i);
         std::copy(texts.begin(), texts.end(), shown.begin() + 1);
         return shown;
     },
     [](int i) { AppendBytes(Catalog, CatalogRecord(CatalogTexts(i), i % 5)); },
     [] { ShowLastCatalogEntry(nullptr); }},
};

// Lets test names and messages show "Route" or "Catalog".
void PrintTo(const TwinFile& t, std::ostream* os) { *os << t.Name; }

class TwinFileTest : public LurixTest, public ::testing::WithParamInterface<TwinFile> {
protected:
    void SetUp() override { Start(); }
    const TwinFile& Twin() const { return GetParam(); }
    std::string FileName(const std::string& stem) const {
        // A record size of 2816 marks the route file; the catalogue uses ".komp".
        return stem + (Twin().RecordSize == 2816 ? ".trasa" : ".komp");
    }
    // Writes a fixture of count records and loads it into a grid of two columns.
    void LoadFixture(int count, char filler = '\0', const std::string& tail = "") {
        Env.WriteFile(FileName("fixture"), Twin().File(count, filler) + tail);
        // Every load starts from two columns, so the growth checked afterwards is the load's own.
        Twin().Grid()->SetColCount(2);
        Twin().Load(PathOf(FileName("fixture")));
    }
    // Runs a save as a handler runs it, so its error box shows.
    void SaveAsHandler(const std::string& path) { Application->RunUserEvent([&] { Twin().Save(path); }); }
};

// A tail shorter than one record is dropped. For example, 3 records and 100 bytes load 3 records
// into a grid of 4 columns.
TEST_P(TwinFileTest, LoadTakesWholeRecordsAndGrowsTheGridByOneColumnPerRecordAfterTheFirst) {
    struct Row { const char* name; int records; std::string tail; int loaded, colCount, routeGridColumns; };
    // RouteGridColumns: the column count, except 3 after a single element.
    const Row rows[] = {
        {"empty file", 0, "", 0, 2, 2},
        {"one record", 1, "", 1, 2, 3},
        {"three records", 3, "", 3, 4, 4},
        {"three records and a 100-byte tail", 3, std::string(100, 'x'), 3, 4, 4},
        {"two records and a 10-byte tail", 2, std::string(10, 'x'), 2, 3, 3},
        {"four records", 4, "", 4, 5, 5},
        {"1000 records, past the old limit of 999", 1000, "", 1000, 1001, 1001},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row reloads into the same grid, starting again from two columns.
        LoadFixture(r.records, '\0', r.tail);
        TStringGrid* grid = Twin().Grid();
        EXPECT_EQ(Twin().Last(), r.loaded);
        EXPECT_EQ(grid->ColCount(), r.colCount);
        if (Twin().RecordSize == 2816) {
            // RouteGridColumns exists only for the route, so the catalogue skips this check.
            EXPECT_EQ(RouteGridColumns, r.routeGridColumns);
        }
        // ASSERT stops at the first wrong column instead of reporting up to 1000 of them.
        for (int i = 1; i <= r.loaded; ++i) ASSERT_EQ(ColumnTexts(grid, i), Twin().Shown(i)) << "column " << i;
    }
    // Only the first hundred columns have a header.
    EXPECT_EQ(Twin().Grid()->Cell(100, 0), "100.");
    EXPECT_EQ(Twin().Grid()->Cell(101, 0), "");
    EXPECT_EQ(Twin().Grid()->Cell(1000, 0), "");
}

// Bytes the program does not show, such as the filler after each text, must survive a load and
// save unchanged.
TEST_P(TwinFileTest, SaveWritesBackTheLoadedFileByteForByte) {
    struct Row { const char* name; int records; char filler; };
    // The filler stands for whatever the bytes after a text's length hold.
    const Row rows[] = {{"three records, zero bytes after the texts", 3, '\0'},
                        {"three records, other bytes after the texts", 3, '\x81'},
                        {"1000 records", 1000, '#'}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        LoadFixture(r.records, r.filler);
        User.ExpectBox("Uloženo");
        SaveAsHandler(PathOf(FileName("saved")));
        std::string saved = Env.ReadFile(FileName("saved"));
        // For example, 3 route records give 3 × 2816 = 8448 bytes.
        EXPECT_EQ(saved.size(), Twin().RecordSize * r.records);
        // Compared with ==, so a mismatch reports the message rather than both byte strings.
        EXPECT_TRUE(saved == Twin().File(r.records, r.filler)) << "the saved bytes differ";
        // The notice is the last box shown by the save.
        const TShownBox& notice = User.Boxes.back();
        EXPECT_EQ(notice.Kind, TBoxKind::Application);
        EXPECT_EQ(notice.Caption, "Informace");
        EXPECT_EQ(notice.Flags, unsigned(MB_OK | MB_ICONINFORMATION));
    }
}

// The notice must be shown when the file is already opened and emptied, but not yet written.
TEST_P(TwinFileTest, NoticeComesAfterTheOpeningAndBeforeTheWriting) {
    LoadFixture(2);
    Env.WriteFile(FileName("saved"), "old content");
    // The start value 99 differs from every outcome the check accepts, so it shows whether the
    // hook ran.
    std::uintmax_t sizeWhileOpen = 99;
    // Runs while the notice is open: size 0 means "old content" was already truncated but no
    // record written yet.
    User.WhileBoxOpen = [&](const TBoxRequest&) { sizeWhileOpen = std::filesystem::file_size(PathOf(FileName("saved"))); };
    User.ExpectBox("Uloženo");
    SaveAsHandler(PathOf(FileName("saved")));
    EXPECT_EQ(sizeWhileOpen, 0u);
    // After the notice, both records are written: 2 × RecordSize bytes.
    EXPECT_EQ(Env.ReadFile(FileName("saved")).size(), 2 * Twin().RecordSize);
}

TEST_P(TwinFileTest, SaveThatCannotWriteShowsTheCreateErrorInsteadOfSuccess) {
    LoadFixture(2);
    std::filesystem::create_directory(PathOf("folder"));
    struct Row { const char* name; std::string path; bool opens; };
    const Row rows[] = {
        {"file in a missing folder", PathOf("missing/" + FileName("saved")), false},
        {"a folder", PathOf("folder"), false},
        // Opens, but every write fails: the failure comes after the notice.
        {"a full device", "/dev/full", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Without the device this row is skipped.
        if (r.opens && !std::filesystem::exists(r.path)) continue;
        User.Boxes.clear();
        // For the device the notice comes first, then the error, so two boxes are expected.
        if (r.opens) User.ExpectBox("Uloženo");
        User.ExpectBox("Cannot create file " + r.path + ".");
        SaveAsHandler(r.path);
        ASSERT_EQ(User.Boxes.size(), r.opens ? 2u : 1u);
        const TShownBox& error = User.Boxes.back();
        EXPECT_EQ(error.Kind, TBoxKind::Error);
        EXPECT_EQ(error.Caption, "Lurix");
        EXPECT_EQ(error.Icon(), unsigned(MB_ICONERROR));
    }
    // A failed save creates no folder.
    EXPECT_FALSE(Env.Exists("missing"));
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("folder")));
    // A failed save leaves the store's records untouched.
    EXPECT_EQ(Twin().Last(), 2);
}

// Each path fails to open: missing, a folder, an endless device, a pipe. The warning leaves the
// loaded records, grid and column count as they were.
TEST_P(TwinFileTest, LoadOfAnUnreadableFileWarnsAndKeepsEverything) {
    LoadFixture(3);
    // Copied so that a change made by the failed load would show.
    std::int32_t routeGridColumns = RouteGridColumns;
    std::filesystem::create_directory(PathOf("folder"));
    // A named pipe with no writer.
    ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0600), 0);
    // A device never ends and a pipe without a writer would block at the opening.
    for (const std::string& path : {PathOf(FileName("missing")), PathOf("folder"), std::string("/dev/zero"),
                                    PathOf("pipe")}) {
        SCOPED_TRACE(path);
        User.Boxes.clear();
        // A warning with an empty caption, as the checks below expect.
        User.ExpectBox("nelze otevrit");
        Twin().Load(path);
        ASSERT_EQ(User.Boxes.size(), 1u);
        EXPECT_EQ(User.Boxes[0].Caption, "");
        EXPECT_EQ(User.Boxes[0].Flags, unsigned(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(Twin().Last(), 3);
        EXPECT_EQ(Twin().Grid()->ColCount(), 4);
        EXPECT_EQ(RouteGridColumns, routeGridColumns);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(ColumnTexts(Twin().Grid(), i), Twin().Shown(i));
    }
}

// Removing a record empties its column but keeps the column, its header and the grid's width.
TEST_P(TwinFileTest, RemoveLastBlanksTheColumnAndLeavesTheColumnCount) {
    LoadFixture(3);
    Twin().RemoveLast();
    TStringGrid* grid = Twin().Grid();
    EXPECT_EQ(Twin().Last(), 2);
    EXPECT_EQ(grid->ColCount(), 4);
    // Column 3 of the 4 columns keeps its place, with blank texts.
    EXPECT_EQ(ColumnTexts(grid, 3), BlankTexts);
    EXPECT_EQ(grid->Cell(3, 0), "3.");
    EXPECT_EQ(ColumnTexts(grid, 2), Twin().Shown(2));
    EXPECT_TRUE(User.Boxes.empty());
}

// ShowLast fills only the column of the newest record and leaves the other columns as they are.
TEST_P(TwinFileTest, ShowLastWritesOnlyTheLastColumn) {
    LoadFixture(2);
    // This stale cell in column 1 must survive, which shows that ShowLast writes only column 3.
    Twin().Grid()->SetCell(1, 2, "stale");
    // Record 3 goes into the store only; the grid still shows the two loaded records.
    Twin().AppendFixtureRecord(3);
    Twin().ShowLast();
    EXPECT_EQ(ColumnTexts(Twin().Grid(), 3), Twin().Shown(3));
    EXPECT_EQ(Twin().Grid()->Cell(1, 2), "stale");
}

// On a fresh, empty store RemoveLast warns, stays at 0 and still clears column 1 below its header.
TEST_P(TwinFileTest, RemoveLastOnAnEmptyStoreWarnsAndBlanksColumnOne) {
    TStringGrid* grid = Twin().Grid();
    // Row 4 of column 1 must be cleared, although no record was ever there.
    grid->SetCell(1, 4, "left over");
    User.ExpectBox(Twin().EmptyWarning);
    Twin().RemoveLast();
    ASSERT_EQ(User.Boxes.size(), 1u);
    EXPECT_EQ(User.Boxes[0].Kind, TBoxKind::Application);
    EXPECT_EQ(User.Boxes[0].Caption, "");
    EXPECT_EQ(User.Boxes[0].Flags, unsigned(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(Twin().Last(), 0);
    EXPECT_EQ(grid->Cell(1, 4), "");
    EXPECT_EQ(grid->Cell(1, 0), "1.");
}

// Runs every TwinFileTest on both entries of Twins, named "Route" and "Catalog".
INSTANTIATE_TEST_SUITE_P(BothFiles, TwinFileTest, ::testing::ValuesIn(Twins),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
