// Writes the standard component catalogue that ships with the route designer.
// Usage: MakeStdCatalog [output file], by default share/lurix/Komponenty/stdkmp.komp
// below the current directory.
#include "route-designer/CatalogStore.h"
#include "route-designer/ElementKinds.h"
#include "route-designer/RecordFile.h"
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

// One catalogue entry as text. Kind must be one of the names in ElementKinds.
struct TComponentText {
    const char* Kind;
    // Designation, wavelength, loss, gain, rms width, PMD, CD, specific loss,
    // sensitivity, note; "-" where the field does not apply to the kind.
    std::array<const char*, TCatalogEntry::FieldCount> Fields;
};

// Numbers as a student types them, with the decimal comma.
const TComponentText Components[] = {
    {"Zdroj", {"LED 850 nm", "850", "-", "-15", "40", "-", "-", "-", "-", "povrchově vyzařující LED"}},
    {"Zdroj", {"FP laser 1310 nm", "1310", "-", "0", "2", "-", "-", "-", "-", "laser Fabry-Perot"}},
    {"Zdroj", {"DFB laser 1550 nm", "1550", "-", "3", "0,1", "-", "-", "-", "-", "laser DFB, přímá modulace"}},
    {"Vlákno", {"G.652 SM 1310 nm", "1310", "-", "-", "-", "0,1", "3,5", "0,35", "-", "standardní jednovidové vlákno"}},
    {"Vlákno", {"G.652 SM 1550 nm", "1550", "-", "-", "-", "0,1", "17", "0,2", "-", "standardní jednovidové vlákno"}},
    {"Vlákno", {"G.655 NZDSF 1550 nm", "1550", "-", "-", "-", "0,05", "4,5", "0,22", "-", "vlákno s posunutou nenulovou disperzí"}},
    {"Vlákno", {"MM 50/125 850 nm", "850", "-", "-", "-", "0,5", "-100", "2,5", "-", "gradientní mnohovidové vlákno"}},
    {"Konektor", {"Konektor FC/PC", "-", "0,3", "-", "-", "-", "-", "-", "-", "šroubovací konektor"}},
    {"Konektor", {"Konektor SC/APC", "-", "0,25", "-", "-", "-", "-", "-", "-", "šikmý výbrus"}},
    {"Konektor", {"Konektor ST", "-", "0,5", "-", "-", "-", "-", "-", "-", "bajonetový konektor"}},
    {"Konektor", {"Svár", "-", "0,05", "-", "-", "-", "-", "-", "-", "svařovaný spoj"}},
    {"Zesilovač", {"EDFA C-pásmo", "1550", "-", "20", "-", "-", "-", "-", "-", "erbiem dopovaný vláknový zesilovač"}},
    {"Detektor", {"PIN Si 850 nm", "850", "-", "-", "-", "-", "-", "-", "-28", "křemíková PIN dioda"}},
    {"Detektor", {"PIN InGaAs", "1550", "-", "-", "-", "-", "-", "-", "-24", "PIN dioda InGaAs"}},
    {"Detektor", {"APD InGaAs", "1550", "-", "-", "-", "-", "-", "-", "-34", "lavinová fotodioda"}},
};

// Gives the position of kind in ElementKinds. A name not found yields ElementKinds.size(), one
// past the last valid index, since std::find then returns end.
std::int32_t KindIndexOf(const std::string& kind) {
    auto at = std::find(ElementKinds.begin(), ElementKinds.end(), kind);
    return static_cast<std::int32_t>(std::distance(ElementKinds.begin(), at));
}

}  // namespace

int main(int argc, char** argv) {
    // The default output path is relative, so it lands under the current directory.
    std::filesystem::path out = argc > 1 ? argv[1] : "share/lurix/Komponenty/stdkmp.komp";
    TRecordStore<TCatalogEntry> store;
    for (const TComponentText& c : Components) {
        auto entry = std::make_unique<TCatalogEntry>();
        entry->SetKindIndex(KindIndexOf(c.Kind));
        // Each field is stored as its text, so decimal commas such as "0,35" and the "-" for
        // fields a kind does not use are kept as typed.
        for (int k = 0; k < TCatalogEntry::FieldCount; ++k) entry->Fields[k].SetText(c.Fields[k]);
        store.Append(std::move(entry));
    }
    std::error_code ec;
    // A failure to create the folders is only stored in ec; it shows up when the file cannot be
    // opened below.
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
    // Truncating makes each run replace the whole catalogue instead of appending to an old one.
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    // Both a file that cannot be opened and a failed write end with exit code 1.
    if (!file.is_open() || !WriteRecords(file, store)) {
        std::cerr << "Cannot write " << out.string() << "\n";
        return 1;
    }
    std::cout << "Wrote " << store.Last() << " components to " << out.string() << "\n";
    return 0;
}
