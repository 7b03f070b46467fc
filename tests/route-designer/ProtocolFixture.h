#pragma once
// A started program whose directory holds the folder "Protokol", a route drawn from
// a route file, and the user's ways to the student's data, the conclusion and the page.
#include "CatalogueFixture.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit5.h"
#include "vcl/Cp1250.h"
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

using TElementRows = std::array<std::string, 11>;

// Route elements with the fields of their kind; the others hold "-".
inline TElementRows SourceElement(const std::string& name, const std::string& gain, const std::string& width) {
    return {"Zdroj", name, "1310", "-", gain, width, "-", "-", "-", "-", ""};
}
inline TElementRows FibreElement(const std::string& name, const std::string& loss, const std::string& pmd,
                                 const std::string& cd, const std::string& length) {
    return {"Vlákno", name, "1310", loss, "-", "-", pmd, cd, length, "-", ""};
}
inline TElementRows ConnectorElement(const std::string& name, const std::string& loss) {
    return {"Konektor", name, "-", loss, "-", "-", "-", "-", "-", "-", ""};
}
inline TElementRows AmplifierElement(const std::string& name, const std::string& gain) {
    return {"Zesilovač", name, "1310", "-", gain, "-", "-", "-", "-", "-", ""};
}
inline TElementRows DetectorElement(const std::string& name, const std::string& sensitivity) {
    return {"Detektor", name, "1310", "-", "-", "-", "-", "-", "-", sensitivity, ""};
}

// 3 dB, 20 km losing 5 dB, a 0.5 dB connector, a 10 dB amplifier: 7.5 dB at the end;
// 20 km x 17 ps/(nm.km) x 2 nm = 0.68 ns; 0.5 x sqrt(20) = 2.236 ps.
inline std::vector<TElementRows> DrawnRoute() {
    return {SourceElement("LD 1310", "3", "2"), FibreElement("SMF G.652", "5", "0,5", "17", "20"),
            ConnectorElement("FC/PC", "0,5"), AmplifierElement("EDFA", "10"), DetectorElement("PIN", "-30")};
}

// The page lines of the student's data.
inline std::string NameLine(const std::string& names) {
    return "<tr height = \"50\"><td><font size = \"3px\">Jméno a příjmení: <center><b><font size =\"5px\">" + names +
           "</b></center></td></tr>";
}
inline std::string DateLine(const std::string& date) {
    return "<tr height = \"50\"><td><font size = \"3px\">Měřeno dne: <center><b><font size =\"4px\">" + date +
           "</b></center></td></tr>";
}
inline std::string GroupLine(const std::string& group) {
    return "<tr height = \"50\"><td><font size = \"3px\">Studijní skupina: <center><b><font size =\"4px\">" + group +
           "</b></center></td></tr>";
}
class ProtocolTest : public CatalogueTest {
protected:
    void SetUp() override {
        // A connector and a detector in the catalogue, for elements appended after the drawing.
        StartWith({Connector("SC", "0,25"), Detector("PD")});
        Application->SetExeName(PathOf("bin/Lurix"));
        std::filesystem::create_directories(PathOf("bin/Protokol"));
    }
    // Opens the route from a file and draws it, which enables "Protokol".
    void DrawRoute(const std::vector<TElementRows>& elements = DrawnRoute()) {
        std::string file;
        for (const TElementRows& rows : elements) {
            std::array<std::string, 11> bytes;
            for (int k = 0; k < 11; ++k) bytes[k] = Utf8ToCp1250(rows[k]);
            file += RouteRecord(bytes);
        }
        Env.WriteFile("route.trasa", file);
        OpenRoute("route.trasa");
        Form1->ToolButton11->UserClick();
        ASSERT_TRUE(Form1->ToolButton7->Enabled()) << "the drawing failed";
        User.Boxes.clear();
    }
    // "Student": the user types into the dialog and confirms.
    void EnterStudent(const std::string& first, const std::string& surname, const std::string& date = "",
                      const std::string& group = "") {
        User.ExpectModal("Form5", [=](TForm&) {
            TypeStudent(first, surname, date, group);
            Form5->SpeedButton1->UserClick();
        });
        Form1->ToolButton6->UserClick();
    }
    static void TypeStudent(const std::string& first, const std::string& surname, const std::string& date,
                            const std::string& group) {
        Form5->Edit1->UserSetText(first);
        Form5->Edit2->UserSetText(surname);
        Form5->Edit3->UserSetText(date);
        Form5->Edit4->UserSetText(group);
    }
    static void Protokol() { Form1->ToolButton7->UserClick(); }

    std::string PagePath() const { return PathOf("bin/Protokol/Protokol.html"); }
    bool PageWritten() const { return Env.Exists("bin/Protokol/Protokol.html"); }
    std::string PageBytes() const { return Env.ReadFile("bin/Protokol/Protokol.html"); }
    // The page's lines in UTF-8; every line end must be CR LF.
    std::vector<std::string> PageLines() const {
        const std::string bytes = PageBytes();
        std::vector<std::string> lines;
        std::size_t from = 0;
        for (std::size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2)
            lines.push_back(Cp1250ToUtf8(bytes.substr(from, at - from)));
        EXPECT_EQ(from, bytes.size()) << "the page does not end with CR LF";
        for (const std::string& line : lines)
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone line end in: " << line;
        return lines;
    }
    // The lines after the first one equal to from, up to the first one equal to to.
    std::vector<std::string> PageLinesBetween(const std::string& from, const std::string& to) const {
        const std::vector<std::string> lines = PageLines();
        std::vector<std::string> between;
        auto at = std::find(lines.begin(), lines.end(), from);
        EXPECT_NE(at, lines.end()) << from;
        if (at == lines.end()) return between;
        for (++at; at != lines.end() && *at != to; ++at) between.push_back(*at);
        EXPECT_NE(at, lines.end()) << to;
        return between;
    }
};
