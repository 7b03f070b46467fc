#pragma once
// The catalogue window "Seznam komponent": the catalogue grid, one pick list per
// element kind, the catalogue's tool bar and the search.
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"
#include <array>
#include <cstdint>

class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* owner);

    TStringGrid* seznam1;       // the catalogue grid
    TToolBar* ToolBar1;
    TToolButton* ToolButton1;   // "Nový seznam komponent"
    TToolButton* ToolButton2;   // "otevři seznam komponent"
    TToolButton* ToolButton3;   // "ulož seznam komponent"
    TToolButton* ToolButton4;   // "přidej komponentu"
    TToolButton* ToolButton5;   // "odeber komponentu"
    TImageList* ImageList1;
    TOpenDialog* otevri;
    TSaveDialog* uloz;
    TPanel* Panel1;
    TComboBox* ComboBox1;       // sources
    TLabel* Label1;             // "Seznam komponent"
    TSpeedButton* SpeedButton1;
    TComboBox* ComboBox2;       // fibres
    TComboBox* ComboBox3;       // detectors
    TComboBox* ComboBox4;       // connectors
    TComboBox* ComboBox5;       // amplifiers
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton5;
    TLabel* Label2;             // "Zdroje"
    TLabel* Label3;             // "Vlákna"
    TLabel* Label4;             // "Detektory"
    TLabel* Label5;             // "Konektory"
    TLabel* Label6;             // "Zesilovače"
    TToolButton* ToolButton7;   // separator
    TToolButton* ToolButton8;   // separator
    TToolButton* ToolButton9;   // "smaž poslední komponentu v trase"
    TSpeedButton* SpeedButton6;
    TSpeedButton* SpeedButton7;
    TSpeedButton* SpeedButton8;
    TSpeedButton* SpeedButton9;
    TSpeedButton* SpeedButton10;
    TEdit* Edit1;               // search text
    TLabel* Label7;             // "Hledej"
    TSpeedButton* SpeedButton11;  // "Najdi"
    TBitBtn* BitBtn1;           // "Zavřít"

    void FormCreate(TObject* Sender);
    void ToolButton1Click(TObject* Sender);
    void ToolButton2Click(TObject* Sender);
    void ToolButton3Click(TObject* Sender);
    void ToolButton4Click(TObject* Sender);
    void ToolButton5Click(TObject* Sender);
    void ToolButton9Click(TObject* Sender);
    void ComboBox1Select(TObject* Sender);
    void ComboBox2Select(TObject* Sender);
    void ComboBox3Select(TObject* Sender);
    void ComboBox4Select(TObject* Sender);
    void ComboBox5Select(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton9Click(TObject* Sender);
    void SpeedButton10Click(TObject* Sender);
    void SpeedButton11Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);

    // The pick lists in the order of the kind index.
    std::array<TComboBox*, 5> KindLists() const {
        return {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5};
    }
    // "Přidej" and "uprav komponentu" of the five kind rows.
    std::array<TSpeedButton*, 10> KindRowButtons() const {
        return {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5,
                SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10};
    }

private:
    void BuildToolBar();
    void BuildKindRows();
    void BindEvents();
    // Asks before the whole catalogue goes.
    bool ConfirmCatalogueDeletion() const;
    // Opens the component editor on the entry chosen in the list, for a change of that kind.
    void ChangeChosenComponent(const TComboBox* list, std::int32_t rememberedIndex, int kind);
};

extern TForm2* Form2;
