// The protocol page: its bytes, the element lines, the results, the conclusion, outside
// text kept from changing the page, and the page that cannot be written.
#include "ProtocolFixture.h"
#include "route-designer/Protocol.h"
#include "route-designer/Unit2.h"
#include <fstream>
#include <functional>
#include <unistd.h>

namespace {

// Heading that PageLinesBetween searches for: the element lines follow it, up to the first "<br>",
// which is the one before "Grafy:".
const std::string RouteHeading = "<h2><u>Optická trasa:</u></h2>";
// Heading before the typed conclusion; its lines run from here up to "</body>".
const std::string ConclusionHeading = "<h2><u>Závěr:</u></h2>";

// Expected page line of a source; gain and width are copied as the route cells hold them, so "3"
// stays "3" rather than being reformatted.
std::string SourceLine(const std::string& name, const std::string& gain, const std::string& width) {
    return "<blockquote><blockquote><b>Zdroj: </b>" + name + ", zisk = <font color=\"red\">" + gain +
           "</font> dB, rms šířky spektra zdroje = <font color=\"red\">" + width +
           "</font> nm</blockquote></blockquote>";
}
// The parameter order differs from FibreElement: the element takes loss, PMD, CD and length, but
// the line prints loss, CD, PMD and L. So FibreElement("SMF G.652", "5", "0,5", "17", "20") pairs
// with FibreLine("SMF G.652", "5", "17", "0,5", "20").
std::string FibreLine(const std::string& name, const std::string& loss, const std::string& cd,
                      const std::string& pmd, const std::string& length) {
    return "<blockquote><blockquote><b>Vlákno: </b>" + name + ", útlum = <font color=\"red\">" + loss +
           "</font> dB, CD = <font color=\"red\">" + cd + "</font> ps/(nm.km), PMD = <font color=\"red\">" + pmd +
           "</font> ps/(km^0,5), L = <font color=\"red\">" + length + "</font> km</blockquote></blockquote>";
}
// Expected line of a connector: only its designation and loss.
std::string ConnectorLine(const std::string& name, const std::string& loss) {
    return "<blockquote><blockquote><b>Konektor: </b>" + name + ", útlum = <font color=\"red\">" + loss +
           "</font> dB</blockquote></blockquote>";
}
// Expected line of an amplifier: only its designation and gain.
std::string AmplifierLine(const std::string& name, const std::string& gain) {
    return "<blockquote><blockquote><b>Zesilovač: </b>" + name + ", zisk = <font color=\"red\">" + gain +
           "</font> dB</blockquote></blockquote>";
}
// Expected line of a detector; its sensitivity is printed with the unit dB.
std::string DetectorLine(const std::string& name, const std::string& sensitivity) {
    return "<blockquote><blockquote><b>Detektor: </b>" + name + ", citlivost = <font color=\"red\">" + sensitivity +
           "</font> dB</blockquote></blockquote>";
}
// The four results in page order; callers pass them already formatted with the decimal comma, and
// the sensitivity is whatever the detector's cell holds.
std::string ResultsLine(const std::string& attenuation, const std::string& sensitivity, const std::string& cd,
                        const std::string& pmd) {
    return "Útlum na konci trasy je <font color = \"red\">" + attenuation +
           "</font> dB. Citlivost detektoru je <font color = \"red\">" + sensitivity +
           "</font> dB. Velikost chromatické disperze na konci trasy je <font color = \"red\">" + cd +
           "</font> ns. Velikost polarizačně vidové disperze je <font color = \"red\">" + pmd + "</font> ps.";
}

// The page expected for DrawnRoute() with the student data and the conclusion of the first test.
// Each string is one line of the page, compared after PageLines converts it back to UTF-8.
// SafeTextTest also uses its size as the line count of a full page.
std::vector<std::string> WholePage() {
    return {
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">",
        "<html>",
        "<head>",
        "<meta http-equiv=\"content-type\" content=\"text/html; charset=windows-1250\">",
        "<meta name=\"generator\" content=\"FibreLab Page Editor, http://www.fibrelab.example/editor/\">",
        "<title>Protokol</title>",
        "</head>",
        "<body>",
        "<table border=\"2\"; width = \"100%\"; height=\"250\"; cellpadding=\"0\"; cellspacing=\"0\">",
        "<td width = \"20%\"; valign=\"top\"><img src = \"QEN.gif\" alt = \"QEN\"></td>",
        "<td>",
        "<table border=\"1\"; width = \"100%\"; cellpadding=\"0\"; cellspacing=\"0\">",
        "<tr height = \"50\"><td><font size = \"3px\">Předmět:<b><font size =\"5px\"><center>Přenosová "
        "media</center></b></td></tr>",
        "<tr height = \"50\"><td><font size = \"3px\">Název úlohy:<b><font size =\"4px\"><center>Návrh optické trasy "
        "a měření útlumu, chromatické, polarizačně vidové disperze</center></b></td></tr>",
        NameLine("Jan Novák"),
        DateLine("12. 3. 2007"),
        GroupLine("F-12"),
        "</table>",
        "</td>",
        "</table>",
        "<br>",
        RouteHeading,
        SourceLine("LD 1310", "3", "2"),
        FibreLine("SMF G.652", "5", "17", "0,5", "20"),
        ConnectorLine("FC/PC", "0,5"),
        AmplifierLine("EDFA", "10"),
        DetectorLine("PIN", "-30"),
        "<br>",
        "<h2><u>Grafy:</u></h2>",
        "<br>",
        "<center><img src = \"att.bmp\" alt = \"průběh útlumu\"></center>",
        "<br>",
        "<center><i>Obrázek 1: Průběh útlumu na optické trase</i></center>",
        "<br>",
        "<br>",
        "<center><img src = \"cd.bmp\" alt = \"průběh chromatické disperze\"></center>",
        "<br>",
        "<center><i>Obrázek 2: Průběh chromatické disperze na optické trase</i></center>",
        "<br>",
        "<br>",
        "<center><img src = \"pmd.bmp\" alt = \"průběh polarizačně vidové disperze\"></center>",
        "<br>",
        "<center><i>Obrázek 3: Průběh polarizačně vidové disperze na optické trase</i></center>",
        "<br>",
        "<h2><u>Výsledky měření:</u></h2>",
        // 7.5 dB, 0.68 ns and 2.236 ps rounded to 0.01.
        ResultsLine("7,5", "-30", "0,68", "2,24"),
        "<br>",
        ConclusionHeading,
        "Trasa vyhovuje.",
        "</body>",
        "</html>",
    };
}

// The full path: draw, enter the student, type the conclusion and write. The page must match line
// by line and be handed to the viewer.
TEST_F(ProtocolTest, WritesTheWholePageInCodePage1250AndOpensIt) {
    DrawRoute();
    EnterStudent("Jan", "Novák", "12. 3. 2007", "F-12");
    Form1->Memo1->UserSetText("Trasa vyhovuje.");
    Protokol();

    // DrawRoute cleared the boxes, so any box here would have come from the writing itself.
    EXPECT_TRUE(User.Boxes.empty());
    EXPECT_EQ(PageLines(), WholePage());
    // The raw bytes are needed here, because PageLines converts back to UTF-8 and would hide the
    // encoding.
    const std::string bytes = PageBytes();
    // "ř" of "Předmět" is the byte 0xF8; nothing is left in UTF-8.
    EXPECT_NE(bytes.find("P\xF8" "edm\xECt:"), std::string::npos);
    EXPECT_EQ(bytes.find("\xC5\x99"), std::string::npos);
    // The viewer is asked exactly once, with the full path under the program's directory.
    EXPECT_EQ(User.OpenedDocuments, std::vector<std::string>{PagePath()});
}

// A page left from an earlier writing must not leak into the new one.
TEST_F(ProtocolTest, EveryWritingReplacesTheWholePage) {
    DrawRoute();
    EnterStudent("Jan", "Novák", "12. 3. 2007", "F-12");
    Form1->Memo1->UserSetText("Trasa vyhovuje.");
    // A leftover file of 20000 bytes, longer than the page. Without truncation its tail of 'x'
    // would remain, and PageLines would report a page not ending with CR LF.
    Env.WriteFile("bin/Protokol/Protokol.html", std::string(20000, 'x'));
    Protokol();
    EXPECT_EQ(PageLines(), WholePage());
    // Writing again over the page just written gives the same lines, so nothing is appended.
    Protokol();
    EXPECT_EQ(PageLines(), WholePage());
    // Each writing opens the page once.
    EXPECT_EQ(User.OpenedDocuments.size(), 2u);
}

// A named route and the element lines it must produce.
struct ElementsCase {
    const char* Name;
    std::vector<TElementRows> Route;
    // Expected lines between RouteHeading and the first "<br>" after it.
    std::vector<std::string> Lines;  // after the heading "Optická trasa:"
};

// Lets the test output show the case name instead of dumping the vectors.
void PrintTo(const ElementsCase& c, std::ostream* os) { *os << c.Name; }

class ElementLinesTest : public ProtocolTest, public ::testing::WithParamInterface<ElementsCase> {};

// The element lines follow the grid's column order, whatever the kinds are.
TEST_P(ElementLinesTest, OneLinePerElementInTheGridsOrder) {
    DrawRoute(GetParam().Route);
    // Date and group stay empty; only the element lines are checked.
    EnterStudent("Jan", "Novák");
    Protokol();
    EXPECT_EQ(PageLinesBetween(RouteHeading, "<br>"), GetParam().Lines);
}

// The name lambda makes each Name a test name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Routes, ElementLinesTest,
    ::testing::Values(
        ElementsCase{"FibresConnectorAndAmplifierInGridOrder",
                     {SourceElement("LD", "3", "2"), ConnectorElement("FC", "0,5"),
                      FibreElement("SMF1", "2", "0,1", "17", "10"), AmplifierElement("EDFA", "20"),
                      FibreElement("SMF2", "4,5", "0,2", "18", "25"), DetectorElement("PD", "-30")},
                     {SourceLine("LD", "3", "2"), ConnectorLine("FC", "0,5"),
                      FibreLine("SMF1", "2", "17", "0,1", "10"), AmplifierLine("EDFA", "20"),
                      FibreLine("SMF2", "4,5", "18", "0,2", "25"), DetectorLine("PD", "-30")}},
        // Cells go in as they are: an empty one inserts nothing, a number keeps its form.
        ElementsCase{"CellsAsTheyAre",
                     {SourceElement("", "3,50", "2"), ConnectorElement("", "0,5"),
                      FibreElement("SMF", "1", "0,1", "17", "5"), DetectorElement("PD", "-30,0")},
                     {SourceLine("", "3,50", "2"), ConnectorLine("", "0,5"), FibreLine("SMF", "1", "17", "0,1", "5"),
                      DetectorLine("PD", "-30,0")}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Appends a catalogue element after drawing and writes the page without drawing again.
TEST_F(ProtocolTest, AnElementAddedAfterTheDrawingGetsItsLineWhileTheResultsStay) {
    DrawRoute();
    EnterStudent("Jan", "Novák");
    // The connector "SC" is one of the two catalogue entries put in by SetUp.
    InCatalogueWindow([] {
        Choose(Form2->ComboBox4, "SC");
        Form2->SpeedButton4->UserClick();
    });
    // The page is written without a new drawing, so the results are still the ones the first
    // drawing stored.
    Protokol();
    // The connector is now the last column: it stands as the detector too, with its "-"
    // as the sensitivity; the detector between gets no line.
    EXPECT_EQ(PageLinesBetween(RouteHeading, "<br>"),
              (std::vector<std::string>{SourceLine("LD 1310", "3", "2"), FibreLine("SMF G.652", "5", "17", "0,5", "20"),
                                        ConnectorLine("FC/PC", "0,5"), AmplifierLine("EDFA", "10"),
                                        ConnectorLine("SC", "0,25"), DetectorLine("SC", "-")}));
    // Attenuation, CD and PMD match DrawnRoute's values. The sensitivity, however, is the "-" in
    // the last column's sensitivity cell, which now belongs to the connector.
    EXPECT_EQ(PageLinesBetween("<h2><u>Výsledky měření:</u></h2>", "<br>"),
              std::vector<std::string>{ResultsLine("7,5", "-", "0,68", "2,24")});
}

// Reduces the drawn route to a source and a detector and checks that only their two lines appear.
TEST_F(ProtocolTest, ARouteOfASourceAndADetectorHasNoLinesBetween) {
    DrawRoute();
    EnterStudent("Jan", "Novák");
    // A drawing needs a fibre: the other elements go after it, and a detector comes back.
    InCatalogueWindow([] {
        // DrawnRoute has five elements; as the expected lines show, four clicks of ToolButton9
        // leave only the source.
        for (int i = 0; i < 4; ++i) Form2->ToolButton9->UserClick();
        // "PD" is the detector that SetUp put into the catalogue.
        Choose(Form2->ComboBox3, "PD");
        Form2->SpeedButton3->UserClick();
    });
    Protokol();
    EXPECT_EQ(PageLinesBetween(RouteHeading, "<br>"),
              (std::vector<std::string>{SourceLine("LD 1310", "3", "2"), DetectorLine("PD", "-30")}));
}

// The values stored into the form, as a drawing would leave them, and the results line they must
// give.
struct ResultsCase {
    const char* Name;
    double Attenuation, Dispersion, Pmd;
    std::string Line;
};

void PrintTo(const ResultsCase& c, std::ostream* os) { *os << c.Name; }

class ResultsTest : public ProtocolTest, public ::testing::WithParamInterface<ResultsCase> {};

// Covers only the formatting: the three results are set directly, apart from any drawing.
TEST_P(ResultsTest, ResultsAreRoundedToHundredthsWithTheDecimalComma) {
    DrawRoute();
    EnterStudent("Jan", "Novák");
    // As a drawing would have left them.
    Form1->AttenuationAtEnd = GetParam().Attenuation;
    Form1->DispersionAtEnd = GetParam().Dispersion;
    Form1->PmdAtEnd = GetParam().Pmd;
    Protokol();
    // The results line is the only line between its heading and the next "<br>".
    EXPECT_EQ(PageLinesBetween("<h2><u>Výsledky měření:</u></h2>", "<br>"), std::vector<std::string>{GetParam().Line});
}

// The sensitivity "-30" comes from DrawnRoute's detector in every case.
INSTANTIATE_TEST_SUITE_P(
    Values, ResultsTest,
    ::testing::Values(
        // -1234.56 hundredths rounds to -1235: -12,35.
        ResultsCase{"NegativeRoundedUp", -12.3456, 0.004, 1234567.891, ResultsLine("-12,35", "-30", "0", "1234567,89")},
        // Whole values lose their decimals; 0.125 is a tie of 12.5 hundredths, to even 12.
        ResultsCase{"WholeAndTie", 3.0, 0.125, 20.0, ResultsLine("3", "-30", "0,12", "20")},
        ResultsCase{"ZeroAtStart", 0.0, 0.0, 0.0, ResultsLine("0", "-30", "0", "0")}),
    [](const auto& info) { return std::string(info.param.Name); });

// Text typed into the memo and the conclusion lines expected on the page.
struct ConclusionCase {
    const char* Name;
    std::string Typed;
    // An empty vector means "</body>" follows the heading directly.
    std::vector<std::string> Lines;  // after the heading "Závěr:"
};

void PrintTo(const ConclusionCase& c, std::ostream* os) { *os << c.Name; }

class ConclusionTest : public ProtocolTest, public ::testing::WithParamInterface<ConclusionCase> {};

TEST_P(ConclusionTest, TheFirstFiveLinesThatAreNotEmpty) {
    DrawRoute();
    EnterStudent("Jan", "Novák");
    // Memo lines are separated by CR LF, matching the line ends in the cases.
    Form1->Memo1->UserSetText(GetParam().Typed);
    Protokol();
    EXPECT_EQ(PageLinesBetween(ConclusionHeading, "</body>"), GetParam().Lines);
}

// A line of spaces counts as not empty and is kept as typed. Empty lines are skipped without using
// up one of the five places.
INSTANTIATE_TEST_SUITE_P(
    Typed, ConclusionTest,
    ::testing::Values(ConclusionCase{"Empty", "", {}},
                      ConclusionCase{"BlanksAreNotEmpty", "   ", {"   "}},
                      ConclusionCase{"EmptyLinesWriteNothing", "\r\nprvní\r\n\r\ndruhá\r\n", {"první", "druhá"}},
                      // The sixth line never reaches the page.
                      ConclusionCase{"SixLinesTyped", "1\r\n2\r\n3\r\n4\r\n5\r\n6", {"1", "2", "3", "4", "5"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A long paragraph without line ends must be split where the memo wraps it.
TEST_F(ProtocolTest, AWrappedConclusionGoesInAsTheLinesTheMemoShows) {
    DrawRoute();
    EnterStudent("Jan", "Novák");
    const std::string paragraph =
        "Útlum na konci trasy je vyšší než citlivost detektoru, takže trasa přenáší signál s rezervou, "
        "a obě disperze zůstávají v mezích, které připouští zvolená přenosová rychlost celé trasy.";
    Form1->Memo1->UserSetText(paragraph);
    // The wrapped lines come from the memo itself, so the test does not fix where the break falls.
    const std::vector<std::string> shown = Form1->Memo1->Lines();
    // Guards the premise: if the paragraph did not wrap into two lines, the test would not
    // exercise wrapping.
    ASSERT_EQ(shown.size(), 2u);
    Protokol();
    EXPECT_EQ(PageLinesBetween(ConclusionHeading, "</body>"), shown);
}

// Outside text in every place of the page: it shows as text and adds no markup.
struct SafeCase {
    // Test name, also shown by PrintTo.
    const char* Name;
    // Passed in order to EnterStudent.
    std::array<std::string, 4> Student;  // first name, surname, date, group
    std::string Designation;             // of the connector
    // Typed into the memo; an empty one writes no conclusion line.
    std::string Conclusion;
    // Must appear whole as one of the page's lines.
    std::string Line;                    // the page line that holds it
};

void PrintTo(const SafeCase& c, std::ostream* os) { *os << c.Name; }

class SafeTextTest : public ProtocolTest, public ::testing::WithParamInterface<SafeCase> {};

// Text from the student dialog, a route cell or the memo must come out escaped on its own line.
TEST_P(SafeTextTest, OutsideTextCannotChangeThePage) {
    const SafeCase& c = GetParam();
    // The designation under test goes into the connector, the third element of a four-element
    // route.
    DrawRoute({SourceElement("LD", "3", "2"), FibreElement("SMF", "1", "0,1", "17", "5"),
               ConnectorElement(c.Designation, "0,5"), DetectorElement("PD", "-30")});
    EnterStudent(c.Student[0], c.Student[1], c.Student[2], c.Student[3]);
    Form1->Memo1->UserSetText(c.Conclusion);
    Protokol();
    const std::vector<std::string> lines = PageLines();
    // The escaped text sits on the expected line, with the surrounding markup intact.
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.Line), lines.end()) << c.Line;
    // The page keeps its own lines: none was added or lost.
    EXPECT_EQ(lines.size(), WholePage().size() - 1 - (c.Conclusion.empty() ? 1 : 0));
}

// A student with names only, for cases whose tested text lies elsewhere.
const std::array<std::string, 4> Jan{"Jan", "Novák", "", ""};

// The expected forms: < > & " and ' become &lt; &gt; &amp; &quot; and &#39;. The name line joins
// the first name and the surname with one space.
INSTANTIATE_TEST_SUITE_P(
    Places, SafeTextTest,
    ::testing::Values(
        SafeCase{"MarkupInTheFirstName", {"<b>Jan</b>", "Novák", "", ""}, "FC", "",
                 NameLine("&lt;b&gt;Jan&lt;/b&gt; Novák")},
        SafeCase{"QuotesAndAmpersandInTheSurname", {"Jan", "O'Brien & \"syn\"", "", ""}, "FC", "",
                 NameLine("Jan O&#39;Brien &amp; &quot;syn&quot;")},
        SafeCase{"ScriptInTheDate", {"Jan", "Novák", "<script>alert(1)</script>", ""}, "FC", "",
                 DateLine("&lt;script&gt;alert(1)&lt;/script&gt;")},
        SafeCase{"AttributeBreakInTheGroup", {"Jan", "Novák", "", "\"><img src=x onerror=alert(1)>"}, "FC", "",
                 GroupLine("&quot;&gt;&lt;img src=x onerror=alert(1)&gt;")},
        SafeCase{"LinkInADesignation", Jan, "<a href=\"x\">FC</a> & spol.", "",
                 ConnectorLine("&lt;a href=&quot;x&quot;&gt;FC&lt;/a&gt; &amp; spol.", "0,5")},
        SafeCase{"EndOfPageInTheConclusion", Jan, "FC", "</body></html><p>", "&lt;/body&gt;&lt;/html&gt;&lt;p&gt;"},
        // Code page 1250 has no "ø": a reference keeps the letter, Czech letters stay bytes.
        SafeCase{"LetterOutsideTheCodePage", {"Søren", "Dvořák", "", ""}, "FC", "", NameLine("S&#248;ren Dvořák")}),
    [](const auto& info) { return std::string(info.param.Name); });

// Without the "Protokol" folder the page cannot be created: one error box, and nothing is opened.
TEST_F(ProtocolTest, WithoutTheFolderThePageCannotBeCreatedAndNothingIsOpened) {
    DrawRoute();
    EnterStudent("Jan", "Novák");
    // The folder was made by SetUp; removing it leaves the page's path unreachable.
    std::filesystem::remove_all(PathOf("bin/Protokol"));
    // The message is built from the same full path that ProtocolPath gives.
    User.ExpectBox("Cannot create file " + PagePath() + ".");
    Protokol();
    ASSERT_EQ(User.Boxes.size(), 1u);
    EXPECT_EQ(User.Boxes[0].Kind, TBoxKind::Error);
    EXPECT_EQ(User.Boxes[0].Caption, "Lurix");
    // The writing does not create the missing folder.
    EXPECT_FALSE(Env.Exists("bin/Protokol"));
    EXPECT_TRUE(User.OpenedDocuments.empty());
}

// The page's path points at a device on which every write fails, so opening succeeds but writing
// does not.
TEST_F(ProtocolTest, APageCutShortByAFullDiskIsReportedAndNotOpened) {
    // Skipped where no writable always-full device exists.
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no device that is always full";
    DrawRoute();
    EnterStudent("Jan", "Novák");
    // The symlink takes the page's own path, so the program opens the device in its place.
    std::filesystem::create_symlink("/dev/full", PagePath());
    // The failed write reports the same message as a file that cannot be created.
    User.ExpectBox("Cannot create file " + PagePath() + ".");
    Protokol();
    EXPECT_TRUE(User.OpenedDocuments.empty());
}

// A viewer that fails to open the page is neither reported nor a reason to remove it.
TEST_F(ProtocolTest, AViewerThatFailsIsNotReportedAndThePageStays) {
    DrawRoute();
    EnterStudent("Jan", "Novák");
    // Makes the test double report a failed opening.
    User.OpenDocumentSucceeds = false;
    Protokol();
    EXPECT_TRUE(User.Boxes.empty());
    EXPECT_TRUE(PageWritten());
    // The opening was still requested once, with the page's path.
    EXPECT_EQ(User.OpenedDocuments, std::vector<std::string>{PagePath()});
}

// A program path and the page path ProtocolPath must derive from it.
struct PathCase {
    const char* Name;
    std::string ExeName, Path;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.Name; }

// Starts no program, because ProtocolPath depends only on the program's path.
class ProtocolPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ProtocolPathTest, TheFolderProtokolOfTheProgramsDirectory) {
    TestEnvironment env;
    Application->SetExeName(GetParam().ExeName);
    // The page path is the part up to the last slash of the program's path, followed by
    // "Protokol/Protokol.html".
    EXPECT_EQ(ProtocolPath(), GetParam().Path);
}

// "/Lurix" keeps the root "/". "Lurix" has no slash and gives a relative path.
INSTANTIATE_TEST_SUITE_P(
    ExeNames, ProtocolPathTest,
    ::testing::Values(PathCase{"InAFolder", "/opt/lab/Lurix", "/opt/lab/Protokol/Protokol.html"},
                      PathCase{"AtTheRoot", "/Lurix", "/Protokol/Protokol.html"},
                      // A slash that ends the name is not counted.
                      PathCase{"EndingWithASlash", "/opt/lab/", "/opt/Protokol/Protokol.html"},
                      PathCase{"NoFolder", "Lurix", "Protokol/Protokol.html"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
