/*
 * Lays out the drill's window as one constant table of places, captions, fonts, tab order and
 * handler names. TForm1's constructor hands it to Load with its Field and Method entries, and the
 * strings here pair each control with its pointer and each event with its method. The compiler
 * does not compare these strings, so a rename has to be made in both places.
 */
#include "mZorbix.h"

namespace {

const FontDescription FormFont{.Name = "MS Sans Serif", .Height = -11};
// Shared by LbMal and LbGleich, so a change here alters both signs alike.
const FontDescription SignFont{.Name = "MS Sans Serif", .Height = -16, .Bold = true};

} // namespace

const FormDescription& Form1Description()
{
    // Built on the first call and kept from then on, so the returned reference stays valid.
    // Designators have to follow the order in which the members are declared. Of the tab orders 0
    // to 4 only 2 and 3 are tab stops: the focus starts in EdErgebnis, Tab leads to BtEnde and the
    // next Tab back. Leaving EdErgebnis that way raises Ergebnis.
    static const FormDescription Description{
        .Name = "Form1",
        .Left = 192,
        .Top = 114,
        .Width = 540,
        .Height = 244,
        .Caption = "Kleiner Zorbix Multiplikation  V1.0",
        .Colour = SystemColour::ButtonFace,
        .Font = FormFont,
        .PixelsPerInch = 96,
        .OnActivate = "FormActivate",
        .DescribedBy = "LbErklaerung",
        .Controls = {
            {.Name = "LbMal", .Kind = ControlKind::Label,
             .Left = 152, .Top = 32, .Width = 28, .Height = 20,
             .Caption = "  *  ", .Font = SignFont,
             .AccessibleName = "mal"},
            {.Name = "LbGleich", .Kind = ControlKind::Label,
             .Left = 336, .Top = 24, .Width = 31, .Height = 20,
             .Caption = "  =  ", .Font = SignFont,
             .AccessibleName = "gleich"},
            {.Name = "LbErklaerung", .Kind = ControlKind::Label,
             .Left = 8, .Top = 120, .Width = 505, .Height = 16,
             .Caption = "Mit der Tabulatortaste kann man zwischen dem Eingabefeld und 'Beenden' wechseln.",
             .Font = FontDescription{.Name = "MS Sans Serif", .Height = -13}},
            {.Name = "LbCopyright", .Kind = ControlKind::Label,
             .Left = 416, .Top = 192, .Width = 104, .Height = 13,
             .Caption = "© Zorbix-Werkstatt"},
            {.Name = "EdZahl1", .Kind = ControlKind::Edit,
             .Left = 24, .Top = 24, .Width = 129, .Height = 21,
             .TabOrder = 0, .TabStop = false,
             .AccessibleName = "Erster Faktor"},
            {.Name = "EdZahl2", .Kind = ControlKind::Edit,
             .Left = 184, .Top = 24, .Width = 145, .Height = 21,
             .TabOrder = 1, .TabStop = false,
             .AccessibleName = "Zweiter Faktor"},
            {.Name = "EdErgebnis", .Kind = ControlKind::Edit,
             .Left = 368, .Top = 24, .Width = 137, .Height = 21,
             .TabOrder = 2, .TabStop = true, .OnExit = "Ergebnis",
             .AccessibleName = "Ergebnis",
             // The task, as a pupil reads it aloud.
             .LabelledBy = {"EdZahl1", "LbMal", "EdZahl2", "LbGleich"}},
            {.Name = "BtEnde", .Kind = ControlKind::Button,
             .Left = 24, .Top = 152, .Width = 193, .Height = 41,
             .Caption = "Beenden",
             .TabOrder = 3, .TabStop = true, .OnClick = "BtEndeClick"},
            {.Name = "PnAnzeige", .Kind = ControlKind::Panel,
             .Left = 24, .Top = 64, .Width = 441, .Height = 41,
             .Font = FontDescription{.Name = "Arial", .Height = -16, .Bold = true, .Charset = FontCharset::Ansi},
             .TabOrder = 4, .TabStop = false,
             .AccessibleName = "Anzeige"},
        },
    };
    return Description;
}
