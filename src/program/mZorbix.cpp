#include "mZorbix.h"

#include "runtime/Conversions.h"
#include "runtime/Random.h"
#include "runtime/Sleep.h"

#include <cstdint>

TForm1* Form1 = nullptr;

namespace {

std::int32_t Zahl1 = 0;
std::int32_t Zahl2 = 0;
std::int32_t Produkt = 0;
std::int32_t AnzRichtig = 0;
std::int32_t AnzFalsch = 0;

// Bereich: how many first factors are possible.
void NeueAufgabe(std::int32_t Bereich)
{
    Zahl1 = Random(Bereich) + 2;
    Zahl2 = Random(20) + 2;
    Produkt = Zahl1 * Zahl2;
    Form1->EdZahl1->SetText(IntToStr(Zahl1));
    Form1->EdZahl2->SetText(IntToStr(Zahl2));
}

} // namespace

TForm1::TForm1()
{
    Load(Form1Description(),
         {Field("EdZahl1", EdZahl1), Field("EdZahl2", EdZahl2), Field("EdErgebnis", EdErgebnis),
          Field("BtEnde", BtEnde), Field("PnAnzeige", PnAnzeige), Field("LbMal", LbMal), Field("LbGleich", LbGleich),
          Field("LbErklaerung", LbErklaerung), Field("LbCopyright", LbCopyright)},
         {Method("BtEndeClick", this, &TForm1::BtEndeClick), Method("Ergebnis", this, &TForm1::Ergebnis),
          Method("FormActivate", this, &TForm1::FormActivate)});
}

void TForm1::FormActivate(TObject* /*Sender*/)
{
    AnzRichtig = 0;
    AnzFalsch = 0;
    Randomize();
    // The first task of a run is an easier one: first factors 2 to 13.
    NeueAufgabe(12);
}

void TForm1::Ergebnis(TObject* /*Sender*/)
{
    const std::string ProduktText = IntToStr(Produkt);
    // A text that is no number raises EConvertError here and leaves the
    // handler: the application's error box shows it, nothing is counted and
    // the task stays, while the focus stays where the user moved it.
    const std::int32_t Antwort = StrToInt(EdErgebnis->Text());
    if (Antwort == Produkt) {
        PnAnzeige->SetCaption("Richtig !!!");
        AnzRichtig = AnzRichtig + 1;
    } else {
        PnAnzeige->SetCaption(" Falsch ! Richtiges Ergebnis: " + ProduktText);
        AnzFalsch = AnzFalsch + 1;
    }
    // Every later task draws its first factor from 2 to 16.
    NeueAufgabe(15);
}

void TForm1::BtEndeClick(TObject* /*Sender*/)
{
    const std::int32_t Gesamt = AnzRichtig + AnzFalsch;
    PnAnzeige->SetCaption(IntToStr(AnzRichtig) + " Aufgaben von " + IntToStr(Gesamt) + " richtig gelöst");
    // The pause blocks the only thread, so the summary must be painted first.
    Form1->Refresh();
    Sleep(4000);
    Form1->Close();
}
