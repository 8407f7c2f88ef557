// What screen readers are told of a control named by others, read through
// Qt's accessibility interfaces: a form of the library's own, not the
// drill's, whose labels already say something when it loads.

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/qt/Native.h"

#include <QAccessible>
#include <QTest>

#include <map>

const ProgramIdentity TheProgram{.Name = "AccessibleNamingTest", .DesktopId = {}, .Icon = {}};

namespace {

ControlDescription Control(ControlKind Kind, std::string Name, int Left, int Top)
{
    ControlDescription D;
    D.Name = std::move(Name);
    D.Kind = Kind;
    D.Left = Left;
    D.Top = Top;
    D.Width = 80;
    D.Height = 24;
    return D;
}

ControlDescription Edit(std::string Name, int TabOrder, int Left)
{
    ControlDescription D = Control(ControlKind::Edit, std::move(Name), Left, 10);
    D.TabOrder = TabOrder;
    D.TabStop = true;
    return D;
}

ControlDescription Label(std::string Name, std::string Caption, int Left)
{
    ControlDescription D = Control(ControlKind::Label, std::move(Name), Left, 50);
    D.Caption = std::move(Caption);
    return D;
}

// "Feld" is named by the box "Z" and the label "L".
class TNamingForm : public TForm {
public:
    TNamingForm()
    {
        Application.Initialize();
        ControlDescription Named = Edit("Feld", 1, 100);
        Named.AccessibleName = "Feld";
        Named.LabelledBy = {"Z", "L"};
        FormDescription D;
        D.Name = "Probe";
        D.Left = D.Top = 100;
        D.Width = 400;
        D.Height = 150;
        D.Caption = "Probe";
        D.Font = {.Name = "MS Sans Serif", .Height = -11};
        ControlDescription Number = Edit("Z", 0, 10);
        Number.Caption = "12";
        D.Controls = {Number, Named, Label("L", "Euro", 10)};
        std::vector<PublishedField> Fields;
        for (const ControlDescription& C : D.Controls)
            Fields.push_back(Field(C.Name, Controls[C.Name]));
        Load(D, Fields, {});
    }

    std::map<std::string, TControl*> Controls;
};

QString NameOf(const TControl* Control)
{
    return QAccessible::queryAccessibleInterface(NativeControl(*Control))->text(QAccessible::Name);
}

} // namespace

class AccessibleNamingTest : public QObject {
    Q_OBJECT

private slots:
    void NamedByWhatOthersShow();
};

// The words of both from the start, its own name while the box is empty.
void AccessibleNamingTest::NamedByWhatOthersShow()
{
    TNamingForm F;
    QCOMPARE(NameOf(F.Controls["Feld"]), QString("12 Euro"));
    F.Controls["Z"]->SetTextBuf("");
    QCOMPARE(NameOf(F.Controls["Feld"]), QString("Feld"));
    F.Controls["Z"]->SetTextBuf("7");
    F.Controls["L"]->SetTextBuf("Cent");
    QCOMPARE(NameOf(F.Controls["Feld"]), QString("7 Cent"));
}

QTEST_MAIN(AccessibleNamingTest)
#include "AccessibleNamingTest.moc"
