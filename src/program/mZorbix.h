/*
 * Declares the drill's form, whose constructor ties the described controls to the pointers here
 * and whose handlers start the drill, check answers and sum up.
 */
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/FormDescription.h"

class TForm1 : public TForm {
public:
    TForm1();

    TEdit* EdZahl1 = nullptr;
    TEdit* EdZahl2 = nullptr;
    TEdit* EdErgebnis = nullptr;
    TButton* BtEnde = nullptr;
    TPanel* PnAnzeige = nullptr;
    TLabel* LbMal = nullptr;
    TLabel* LbGleich = nullptr;
    TLabel* LbErklaerung = nullptr;
    TLabel* LbCopyright = nullptr;

    void BtEndeClick(TObject* Sender);
    void Ergebnis(TObject* Sender);
    void FormActivate(TObject* Sender);
};

// Setting a task goes through this pointer, so it must be set before the form is activated.
extern TForm1* Form1;

// The window as designed: every control with its place, font and caption.
const FormDescription& Form1Description();
