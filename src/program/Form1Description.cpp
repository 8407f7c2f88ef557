#include "mZorbix.h"

namespace {

FontDescription FormFont() { return {"MS Sans Serif", -11, false, FontCharset::Default}; }
FontDescription SignFont() { return {"MS Sans Serif", -16, true, FontCharset::Default}; }

FormDescription Describe()
{
    FormDescription F;
    F.Name = "Form1";
    F.Left = 192;
    F.Top = 114;
    F.Width = 540;
    F.Height = 244;
    F.Caption = "Kleiner Zorbix Multiplikation  V1.0";
    F.Colour = SystemColour::ButtonFace;
    F.Font = FormFont();
    F.PixelsPerInch = 96;
    F.TextHeight = 13;
    F.OnActivate = "FormActivate";

    ControlDescription C;
    C = {};
    C.Name = "LbMal"; C.Kind = ControlKind::Label;
    C.Left = 152; C.Top = 32; C.Width = 28; C.Height = 20;
    C.Caption = "  *  "; C.Font = SignFont();
    C.AccessibleName = "mal";
    F.Controls.push_back(C);

    C = {};
    C.Name = "LbGleich"; C.Kind = ControlKind::Label;
    C.Left = 336; C.Top = 24; C.Width = 31; C.Height = 20;
    C.Caption = "  =  "; C.Font = SignFont();
    C.AccessibleName = "gleich";
    F.Controls.push_back(C);

    C = {};
    C.Name = "LbErklaerung"; C.Kind = ControlKind::Label;
    C.Left = 8; C.Top = 120; C.Width = 505; C.Height = 16;
    C.Caption = "Mit der Tabulatortaste kann man zwischen dem Eingabefeld und 'Beenden' wechseln.";
    C.Font = FontDescription{"MS Sans Serif", -13, false, FontCharset::Default};
    F.Controls.push_back(C);

    C = {};
    C.Name = "LbCopyright"; C.Kind = ControlKind::Label;
    C.Left = 416; C.Top = 192; C.Width = 104; C.Height = 13;
    C.Caption = "© Zorbix-Werkstatt";
    F.Controls.push_back(C);

    C = {};
    C.Name = "EdZahl1"; C.Kind = ControlKind::Edit;
    C.Left = 24; C.Top = 24; C.Width = 129; C.Height = 21;
    C.TabOrder = 0; C.TabStop = false;
    C.AccessibleName = "Erster Faktor";
    F.Controls.push_back(C);

    C = {};
    C.Name = "EdZahl2"; C.Kind = ControlKind::Edit;
    C.Left = 184; C.Top = 24; C.Width = 145; C.Height = 21;
    C.TabOrder = 1; C.TabStop = false;
    C.AccessibleName = "Zweiter Faktor";
    F.Controls.push_back(C);

    C = {};
    C.Name = "EdErgebnis"; C.Kind = ControlKind::Edit;
    C.Left = 368; C.Top = 24; C.Width = 137; C.Height = 21;
    C.TabOrder = 2; C.TabStop = true; C.OnExit = "Ergebnis";
    C.AccessibleName = "Ergebnis";
    F.Controls.push_back(C);

    C = {};
    C.Name = "BtEnde"; C.Kind = ControlKind::Button;
    C.Left = 24; C.Top = 152; C.Width = 193; C.Height = 41;
    C.Caption = "Beenden";
    C.TabOrder = 3; C.TabStop = true; C.OnClick = "BtEndeClick";
    F.Controls.push_back(C);

    C = {};
    C.Name = "PnAnzeige"; C.Kind = ControlKind::Panel;
    C.Left = 24; C.Top = 64; C.Width = 441; C.Height = 41;
    C.Font = FontDescription{"Arial", -16, true, FontCharset::Ansi};
    C.TabOrder = 4; C.TabStop = false;
    C.AccessibleName = "Anzeige";
    F.Controls.push_back(C);

    return F;
}

} // namespace

const FormDescription& Form1Description()
{
    static const FormDescription Description = Describe();
    return Description;
}
