#pragma once
// The component editor "Přidej/Uprav komponentu", in which catalogue entries are
// made ("Přidej", add mode) and changed ("Uprav", change mode).
#include "route-designer/CatalogStore.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include <array>
#include <memory>

class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* owner);

    TPanel* Panel1;
    TLabel* Label1;        // "Typ:"
    TComboBox* ComboBox1;  // the kind list, in the order of the kind index
    TLabel* Label2;        // "Označení:"
    TEdit* Edit1;          // designation
    TLabel* Label3;
    TEdit* Edit2;          // wavelength
    TLabel* Label4;
    TEdit* Edit3;          // loss
    TLabel* Label5;
    TEdit* Edit4;          // gain
    TLabel* Label6;
    TEdit* Edit5;          // rms spectral width
    TLabel* Label7;
    TEdit* Edit6;          // PMD coefficient
    TLabel* Label8;
    TEdit* Edit7;          // CD coefficient
    TLabel* Label9;
    TEdit* Edit8;          // specific loss
    TLabel* Label10;
    TEdit* Edit9;          // sensitivity
    TLabel* Label11;       // "Poznámka :"
    TEdit* Edit10;         // note
    TButton* Button1;      // "Přidej"
    TButton* Button3;      // "Uprav"
    TButton* Button2;      // "Zavři"

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void ComboBox1Select(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Edit4Change(TObject* Sender);
    void Edit5Change(TObject* Sender);
    void Edit6Change(TObject* Sender);
    void Edit7Change(TObject* Sender);
    void Edit8Change(TObject* Sender);
    void Edit9Change(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);

    // "Přidej" and the kind list usable, "Uprav" not; the fields stay as they are.
    void SetAddMode();
    // Loads catalogue grid column col into the fields for a change to the kind, which
    // is then locked; "Uprav" usable, "Přidej" not.
    void SetChangeMode(int kind, int col);

    // The edits of the entry's ten texts, in field order.
    std::array<TEdit*, TCatalogEntry::FieldCount> FieldEdits() const;
    // The numeric edits Edit2 to Edit9.
    std::array<TEdit*, 8> NumberEdits() const;
    // A new entry of the chosen kind with the texts of the ten edits.
    std::unique_ptr<TCatalogEntry> EntryFromFields() const;

private:
    void BuildFields();
    void BindEvents();
    // The kind's row of the kind table: the numeric edits that apply to the kind
    // enabled and emptied, the others disabled with "-".
    void ApplyKindRow(int kind);
    // Keeps what may belong to a number typed with the decimal comma.
    static void FilterNumber(TEdit* edit);
};

extern TForm3* Form3;

// Appends the entry that the editor's fields make to the catalogue and its grid,
// then empties the name and the note for the next component.
void AppendCatalogEntryFromEditor(TForm3* editor);
