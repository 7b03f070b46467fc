#pragma once
#include "vcl/Grids.h"
// What the route designer's tests share: a started program with a scripted user in a
// temporary directory, and record files built byte by byte.
#include "route-designer/ProgramState.h"
#include "vcl/testing/ScriptedUser.h"
#include <gtest/gtest.h>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class TStringGrid;

// A scripted user that lets a test act while a box is open (after it is recorded).
class HookedUser : public ScriptedUser {
public:
    std::function<void(const TBoxRequest&)> WhileBoxOpen;
    int ShowBox(const TBoxRequest& box) override;
};

class LurixTest : public ::testing::Test {
protected:
    LurixTest() { ResetProgramState(); }
    ~LurixTest() override { ResetProgramState(); }

    // Runs the program's start-up without a standard catalogue.
    void Start();
    // The full path of a file below the working directory.
    std::string PathOf(const std::string& relativePath) const { return Env.Dir() + "/" + relativePath; }
    // Opens a route file through the main window's button (the grid must have two columns).
    void OpenRoute(const std::string& relativePath);

    TestEnvironment Env;
    HookedUser User;  // replaces the environment's own user
};

// Code page 1250 bytes of the texts the tests use.
inline const std::string VlaknoCp1250 = "Vl\xE1kno";        // "Vlákno"
inline const std::string ZesilovacCp1250 = "Zesilova\xE8";  // "Zesilovač"

// A counted text: the length byte, the bytes, then filler up to 256 bytes.
std::string Counted(const std::string& bytes, char filler = '\0');
std::string Int32Le(std::int32_t value);

// Route element i of a fixture: eleven distinct texts "r<i>f<k>" in code page 1250,
// the bytes after each text filled with filler.
std::array<std::string, 11> RouteTexts(int i);
std::string RouteRecord(const std::array<std::string, 11>& texts, char filler = '\0');
std::string RouteFile(int count, char filler = '\0');
// A route file holding the element columns 1 .. ColCount - 1 of a grid (texts in UTF-8).
std::string RouteFileOfGrid(const TStringGrid& grid);
// Catalogue entry i: ten texts "c<i>f<k>" and the kind i mod 5.
std::array<std::string, 10> CatalogTexts(int i);
std::string CatalogRecord(const std::array<std::string, 10>& texts, std::int32_t kindIndex, char filler = '\0');
std::string CatalogFile(int count, char filler = '\0');

// The texts of rows 1 to 11 of a grid column, and those of a blank one.
inline const std::array<std::string, 11> BlankTexts{};
std::array<std::string, 11> ColumnTexts(const TStringGrid* grid, int col);
