// "Načtení souboru s hodnotami" and "Vypočti": loading a values file and the
// statistical PMDq evaluation with its histogram and bit-rate verdict. The
// results are shown step by step, so an error in the verdict leaves the
// histogram and its labels on screen.
#include "pmd-calculator/BitRateVerdict.h"
#include "pmd-calculator/HistogramPicture.h"
#include "pmd-calculator/Statistics.h"
#include "pmd-calculator/Unit1.h"

#include "vcl/Conversions.h"
#include "vcl/FloatMath.h"

namespace {

const char* const InvalidData = "Vybraný soubor obsahuje neplatna data!!\r\nVýpočet přerušen.";
const char* const SpanTooLarge = "Rozsah hodnot je příliš velký pro histogram.\r\nVýpočet přerušen.";

// The first 26 lines of the list as numbers; a line past the end reads as empty.
// False at the first line that is no number.
bool ReadMeasuredValues(const TMemo* list, TMeasuredValues& values)
{
    const std::vector<std::string>& lines = list->Lines();
    for (int k = 0; k < MeasuredValueCount; ++k) {
        const std::string line = k < int(lines.size()) ? lines[k] : std::string();
        long double value = 0;
        if (!TryStrToFloat(line, value))
            return false;
        // Held as a double; a number beyond its range ends with the overflow error.
        values[k] = StoreDouble(value);
    }
    return true;
}

} // namespace

void TForm1::Button1Click(TObject*)
{
    if (!OpenDialog->Execute())
        return;
    // The list is emptied even when the chosen file then cannot be read.
    hod_soub->SetText("");
    LoadValuesFile(OpenDialog->FileName);
}

void TForm1::Button2Click(TObject*)
{
    TMeasuredValues values{};
    if (!ReadMeasuredValues(hod_soub, values)) {
        ShowMessage(InvalidData);
        return;
    }

    // Overflowing sums end here with the error box, before anything is shown.
    const TStatistics st = EvaluateStatistics(values);
    if (st.Status == TStatisticsStatus::SpanTooLarge) {
        // More bins than can be held: refuse before anything changes.
        ShowMessage(SpanTooLarge);
        return;
    }

    // Drawn at the image's own size, so a wide span or a huge count costs no memory.
    const auto picture = DrawHistogram(st.BinCounts, st.Mode, st.Highest);
    hist_graf->Picture().Assign(picture.get());

    Label23->SetCaption("PMDq = " + FloatToStr(st.PMDq));
    Min_cet->SetCaption(FloatToStr(st.Min));
    max_cet->SetCaption(FloatToStr(st.Max));
    maxcet->SetCaption(IntToStr(st.Highest));
    Stat_metoda->SetActivePage(TabSheet3);

    // An empty length or a negative one ends the run here with the error box.
    const long double length = StrToFloat(del_vlakna->Text());
    const long double dgd = LinkDgd(length, st.PMDq);

    const int rate = ComboBox2->ItemIndex();
    const bool met = RateMet(dgd, rate);
    podminka1->SetVisible(met);
    podminka2->SetVisible(!met);

    const int fallback = FallbackRate(dgd, rate);
    // PMDq 0 fails here, after the verdict is shown and before the captions change.
    const std::string lmax = IntToStr(MaxLinkLength(st.PMDq, rate));

    podminka1->SetCaption(RateMetText(lmax));
    podminka2->SetCaption(RateNotMetText(lmax, fallback >= 0 ? ComboBox2->Items()[fallback] : std::string()));
}
