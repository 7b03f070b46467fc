#include "route-designer/Unit4.h"
#include "route-designer/CatalogStore.h"
#include "route-designer/ControlFactory.h"
#include "route-designer/InputFilters.h"
#include "route-designer/RouteAppend.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit2.h"
#include "vcl/Conversions.h"
#include "vcl/FloatMath.h"
#include "vcl/Windows.h"

TForm4* Form4 = nullptr;

namespace {

// The catalogue row of a fibre's specific attenuation, and the route grid row of
// an element's loss.
constexpr int SpecificAttenuationRow = cfSpecificAttenuation + 2;
constexpr int AttenuationRow = rfAttenuation + 1;

void RefuseLength() {
    Application->MessageBox("Zadejte délku vlákna znovu", "", MB_OK | MB_ICONWARNING);
}

}  // namespace

TForm4::TForm4(TComponent* owner) : TForm(owner) {
    Name = "Form4";
    Position = poScreenCenter;
    SetCaption("Zadej délku vlákna");
    SetColor(clTeal);
    SetClientSize(311, 116);  // 319 x 143 with the frame
    SetVisible(false);        // shown modally when called

    Panel1 = NewControl<TPanel>(this, this, "Panel1", 8, 8, 295, 100);
    Label1 = NewLabel(this, Panel1, "Label1", "Zadej délku vlákna:", 16, 16, 130, 13);
    Label1->SetFontStyle(fsBold);
    Edit1 = NewControl<TEdit>(this, Panel1, "Edit1", 152, 12, 89, 21);
    Label2 = NewLabel(this, Panel1, "Label2", "[km]", 248, 16, 30, 13);
    Label2->SetFontStyle(fsBold);
    Button2 = NewControl<TButton>(this, Panel1, "Button2", 112, 60, 75, 25);
    Button2->SetCaption("Změň");
    Button1 = NewControl<TButton>(this, Panel1, "Button1", 200, 60, 75, 25);
    Button1->SetCaption("Ok");

    Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
}

void TForm4::ShowToAdd() {
    Button1->SetEnabled(true);
    Button2->SetEnabled(false);
    ShowForLength();
}

void TForm4::ShowToChange() {
    Button1->SetEnabled(false);
    Button2->SetEnabled(true);
    ShowForLength();
}

void TForm4::ShowForLength() {
    // At every showing the last length stands selected in the field, so the user
    // sees it and typing replaces it; a button would take it unseen.
    SetActiveControl(Edit1);
    ShowModal();
}

void TForm4::Edit1Change(TObject* Sender) {
    (void)Sender;
    // The replaced text raises this once more and then stands.
    Edit1->SetText(FibreLengthFilter(Edit1->Text()));
}

void TForm4::Button1Click(TObject* Sender) {
    (void)Sender;
    const TStringGrid* catalogue = Form2->seznam1;
    // The catalogue's value comes first: a fibre without one fails whatever the length.
    const float specific = StoreFloat(StrToFloat(catalogue->Cell(FibreCatalogColumn, SpecificAttenuationRow)));
    if (Edit1->Text().empty()) {
        RefuseLength();
        return;
    }
    const float length = StoreFloat(StrToFloat(Edit1->Text()));
    if (length == 0) {
        RefuseLength();
        return;
    }
    // The exact product of the two singles, rounded once to a single.
    const float loss = StoreFloat(static_cast<long double>(length) * specific);

    auto element = RouteElementFromCatalogue(catalogue, FibreCatalogColumn);
    element->Fields[rfAttenuation].SetText(FloatToStr(RoundTo(static_cast<double>(loss), -2)));
    element->Fields[rfFibreLength].SetText(Edit1->Text());  // as typed
    AppendRouteElement(std::move(element));
    Close();
}

void TForm4::Button2Click(TObject* Sender) {
    (void)Sender;
    const int col = SelectedFibreColumn;
    const TStringGrid* route = Form1->seznam;
    // The loss per km comes back from the grid's rounded loss.
    const double oldLoss = StoreDouble(StrToFloat(route->Cell(col, AttenuationRow)));
    const double oldLength = StoreDouble(StrToFloat(route->Cell(col, FibreLengthRow)));
    const double ratio = StoreDouble(FDiv(oldLoss, oldLength));
    const double newLength = StoreDouble(StrToFloat(Edit1->Text()));
    // A fibre of length 0 would lose its loss per km, and every later change would
    // fail on the division; "Ok" refuses that length as well.
    if (newLength == 0) {
        RefuseLength();
        return;
    }
    const double newLoss = StoreDouble(static_cast<long double>(ratio) * newLength);

    auto element = RouteElementFromColumn(route, col);
    element->Fields[rfAttenuation].SetText(FloatToStr(RoundTo(newLoss, -2)));
    element->Fields[rfFibreLength].SetText(Edit1->Text());
    Route.Replace(col, std::move(element));
    ShowRouteInGrid(Form1);
    Close();
}
