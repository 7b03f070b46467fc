/*
 * Builds the protocol page as one string and writes it to disk. ProtocolPage reads the student
 * labels, the route grid, the three end results and the memo into a TPage, which appends its own
 * markup as it stands and passes every outside text through HtmlText. WriteProtocol then turns
 * each LF into CR LF, converts the page to code page 1250 and writes it to the path that
 * ProtocolFolder derives from the program's file name. The viewer opens the page only after the
 * file has been written whole.
 */
#include "route-designer/Protocol.h"
#include "route-designer/HtmlText.h"
#include "route-designer/RouteStore.h"
#include "route-designer/Unit1.h"
#include "vcl/Conversions.h"
#include "vcl/Cp1250.h"
#include "vcl/Exceptions.h"
#include "vcl/Windows.h"
#include <fstream>

namespace {

// The page is made with LF line ends and written with CR LF, as a text-mode stream
// of the original platform writes it.
std::string WithCrLf(const std::string& page) {
    // "a\nb" becomes "a\r\nb"; a CR already in the text is kept, so a CR LF inside a memo line
    // becomes CR CR LF.
    std::string out;
    // The reserve assumes about one line end per 16 bytes; the string grows past it when there are
    // more.
    out.reserve(page.size() + page.size() / 16);
    for (char ch : page) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return out;
}

// An empty label becomes "neuvedeno"; a label made only of spaces is not empty and is kept as it
// is.
std::string OrUnstated(const std::string& value) { return value.empty() ? "neuvedeno" : value; }

// A result of the last drawing as the page shows it: to 0.01, in the general format.
std::string Result(double value) { return FloatToStr(RoundTo(value, -2)); }

// Collects the page; operator<< and Value both return the page, so markup and values chain in
// writing order.
class TPage {
public:
    explicit TPage(const TStringGrid* grid) : Grid(grid) {}
    // Our own markup, as it stands.
    TPage& operator<<(const char* markup) {
        Text += markup;
        return *this;
    }
    // Outside text: never markup.
    TPage& Value(const std::string& text) {
        Text += HtmlText(text);
        return *this;
    }
    // Field f of a route column stands in grid row f + 1, the same rule as TRouteRow.
    TPage& Field(int col, TRouteField field) { return Value(Grid->Cell(col, field + 1)); }
    std::string Text;

private:
    const TStringGrid* Grid;
};

// The kind is compared byte for byte with the three middle kinds; any other kind, the source's and
// the detector's among them, writes no line.
void WriteElementLine(TPage& page, int col, const std::string& kind) {
    if (kind == "Vlákno") {
        page << "<blockquote><blockquote><b>Vlákno: </b>";
        page.Field(col, rfDesignation) << ", útlum = <font color=\"red\">";
        page.Field(col, rfAttenuation) << "</font> dB, CD = <font color=\"red\">";
        page.Field(col, rfCdCoefficient) << "</font> ps/(nm.km), PMD = <font color=\"red\">";
        page.Field(col, rfPmdCoefficient) << "</font> ps/(km^0,5), L = <font color=\"red\">";
        page.Field(col, rfFibreLength) << "</font> km</blockquote></blockquote>\n";
    } else if (kind == "Konektor") {
        page << "<blockquote><blockquote><b>Konektor: </b>";
        page.Field(col, rfDesignation) << ", útlum = <font color=\"red\">";
        page.Field(col, rfAttenuation) << "</font> dB</blockquote></blockquote>\n";
    } else if (kind == "Zesilovač") {
        page << "<blockquote><blockquote><b>Zesilovač: </b>";
        page.Field(col, rfDesignation) << ", zisk = <font color=\"red\">";
        page.Field(col, rfGain) << "</font> dB</blockquote></blockquote>\n";
    }
    // The source and the detector have lines of their own.
}

// Every value is read before the page is built, and the page stays a string until WriteProtocol
// writes it.
std::string ProtocolPage(TForm1* form) {
    const std::string firstName = OrUnstated(form->Label7->Caption());
    const std::string surname = OrUnstated(form->Label6->Caption());
    const std::string date = OrUnstated(form->Label10->Caption());
    const std::string group = OrUnstated(form->Label11->Caption());
    const TStringGrid* grid = form->seznam;
    // The last column is read as the detector's, both in the detector line and in the results.
    const int last = grid->ColCount() - 1;
    // These are whatever values the form holds from the last drawing.
    const std::string attenuation = Result(form->AttenuationAtEnd);
    const std::string dispersion = Result(form->DispersionAtEnd);
    const std::string pmd = Result(form->PmdAtEnd);
    // The memo's lines are used by reference while the page is built.
    const std::vector<std::string>& memo = form->Memo1->Lines();

    TPage page(grid);
    page << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
         << "<html>\n"
         << "<head>\n"
         << "<meta http-equiv=\"content-type\" content=\"text/html; charset=windows-1250\">\n"
         << "<meta name=\"generator\" content=\"FibreLab Page Editor, http://www.fibrelab.example/editor/\">\n"
         << "<title>Protokol</title>\n"
         << "</head>\n"
         << "<body>\n"
         << "<table border=\"2\"; width = \"100%\"; height=\"250\"; cellpadding=\"0\"; cellspacing=\"0\">\n"
         << "<td width = \"20%\"; valign=\"top\"><img src = \"QEN.gif\" alt = \"QEN\"></td>\n"
         << "<td>\n"
         << "<table border=\"1\"; width = \"100%\"; cellpadding=\"0\"; cellspacing=\"0\">\n"
         << "<tr height = \"50\"><td><font size = \"3px\">Předmět:<b><font size =\"5px\"><center>Přenosová "
            "media</center></b></td></tr>\n"
         << "<tr height = \"50\"><td><font size = \"3px\">Název úlohy:<b><font size =\"4px\"><center>Návrh "
            "optické trasy a měření útlumu, chromatické, polarizačně vidové disperze</center></b></td></tr>\n"
         << "<tr height = \"50\"><td><font size = \"3px\">Jméno a příjmení: <center><b><font size =\"5px\">";
    // The first name and the surname share one cell, separated by a space, and each is escaped on
    // its own.
    page.Value(firstName) << " ";
    page.Value(surname) << "</b></center></td></tr>\n"
                        << "<tr height = \"50\"><td><font size = \"3px\">Měřeno dne: <center><b><font size "
                           "=\"4px\">";
    page.Value(date) << "</b></center></td></tr>\n"
                     << "<tr height = \"50\"><td><font size = \"3px\">Studijní skupina: <center><b><font size "
                        "=\"4px\">";
    page.Value(group) << "</b></center></td></tr>\n"
                      << "</table>\n"
                      << "</td>\n"
                      << "</table>\n"
                      << "<br>\n"
                      << "<h2><u>Optická trasa:</u></h2>\n";

    page << "<blockquote><blockquote><b>Zdroj: </b>";
    // Column 1 is taken as the source without any check of its kind.
    page.Field(1, rfDesignation) << ", zisk = <font color=\"red\">";
    page.Field(1, rfGain) << "</font> dB, rms šířky spektra zdroje = <font color=\"red\">";
    page.Field(1, rfSpectralWidth) << "</font> nm</blockquote></blockquote>\n";
    // The elements between in the grid's order, read from the grid as it is now.
    for (int col = 1; col <= last; ++col) WriteElementLine(page, col, grid->Cell(col, rfKind + 1));
    page << "<blockquote><blockquote><b>Detektor: </b>";
    page.Field(last, rfDesignation) << ", citlivost = <font color=\"red\">";
    page.Field(last, rfSensitivity) << "</font> dB</blockquote></blockquote>\n";

    page << "<br>\n"
         << "<h2><u>Grafy:</u></h2>\n"
         << "<br>\n"
         << "<center><img src = \"att.bmp\" alt = \"průběh útlumu\"></center>\n"
         << "<br>\n"
         << "<center><i>Obrázek 1: Průběh útlumu na optické trase</i></center>\n"
         << "<br>\n"
         << "<br>\n"
         << "<center><img src = \"cd.bmp\" alt = \"průběh chromatické disperze\"></center>\n"
         << "<br>\n"
         << "<center><i>Obrázek 2: Průběh chromatické disperze na optické trase</i></center>\n"
         << "<br>\n"
         << "<br>\n"
         << "<center><img src = \"pmd.bmp\" alt = \"průběh polarizačně vidové disperze\"></center>\n"
         << "<br>\n"
         << "<center><i>Obrázek 3: Průběh polarizačně vidové disperze na optické trase</i></center>\n"
         << "<br>\n"
         << "<h2><u>Výsledky měření:</u></h2>\n"
         << "Útlum na konci trasy je <font color = \"red\">";
    // The results also go through Value; their digits and decimal separator pass HtmlText
    // unchanged.
    page.Value(attenuation) << "</font> dB. Citlivost detektoru je <font color = \"red\">";
    // The detector's sensitivity appears a second time here, read again from the grid.
    page.Field(last, rfSensitivity) << "</font> dB. "
                                    << "Velikost chromatické disperze na konci trasy je <font color = \"red\">";
    page.Value(dispersion) << "</font> ns. Velikost polarizačně vidové disperze je <font color = \"red\">";
    page.Value(pmd) << "</font> ps.\n"
                    << "<br>\n"
                    << "<h2><u>Závěr:</u></h2>\n";
    // The first five lines as the memo shows them; an empty one writes nothing.
    for (std::size_t i = 0; i < 5 && i < memo.size(); ++i)
        if (!memo[i].empty()) page.Value(memo[i]) << "\n";
    page << "</body>\n"
         << "</html>\n";
    return page.Text;
}

}  // namespace

std::string ProtocolFolder() {
    // The program's directory: up to its last slash, one that ends the name not counted.
    const std::string& exe = Application->ExeName();
    // For "/x/y/prog" the last slash stands at index 4, keep becomes 5 and the folder is
    // "/x/y/Protokol/"; a name with no slash, or of at most one character, keeps nothing and gives
    // the relative "Protokol/".
    std::size_t keep = 0;
    for (std::size_t i = exe.size() > 1 ? exe.size() - 1 : 0; i > 0; --i)
        if (exe[i - 1] == '/') {
            keep = i;
            break;
        }
    return exe.substr(0, keep) + "Protokol/";
}

std::string ProtocolPath() { return ProtocolFolder() + "Protokol.html"; }

void WriteProtocol(TForm1* form) {
    const std::string path = ProtocolPath();
    // Everything is read before the file is touched, so a failure leaves the last page.
    const std::string bytes = Utf8ToCp1250(WithCrLf(ProtocolPage(form)));
    // From this open on, a failure no longer leaves the earlier page, because trunc has already
    // emptied it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The folder is not created here, so a missing "Protokol" folder makes the open fail.
    if (!out) throw EFCreateError(path);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // close flushes the buffer, so a write error may show only in the state that is checked next.
    out.close();
    // A page cut short by a full disk is no protocol: say so and open nothing.
    if (out.fail()) throw EFCreateError(path);
    ShellExecuteOpen(path, SW_SHOWMAXIMIZED);
}
