// What screen readers are told of a form's controls, and what they can do
// with them, through Qt's accessibility interfaces: a form of the
// library's own, not the drill's, whose labels already say something when
// it loads.

#include "../UserInput.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/qt/Native.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <map>

const ProgramIdentity TheProgram{.Name = "AccessibleInterfacesTest", .DesktopId = {}, .Icon = {}};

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

// "Feld" is named by the box "Z" and the label "L"; "Knopf" has a caption
// with a marked letter and an ampersand.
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
        ControlDescription Button = Control(ControlKind::Button, "Knopf", 200, 50);
        Button.Caption = "Sala&t && &Brot";
        ControlDescription Status = Control(ControlKind::Panel, "Anzeige", 10, 90);
        Status.AccessibleName = "Anzeige";
        D.Controls = {Number, Named, Label("L", "Euro", 10), Button, Status};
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

QAccessibleInterface* InterfaceOf(const TControl* Control)
{
    return QAccessible::queryAccessibleInterface(NativeControl(*Control));
}

} // namespace

class AccessibleInterfacesTest : public QObject {
    Q_OBJECT

private slots:
    void NamedByWhatOthersShow();
    void EditBoxChangedAsScreenReadersDo();
    void EditBoxCharactersWhereShown();
    void ButtonNamedAndPressedAsScreenReadersDo();
    void StatusToldAsWritten();
};

// The words of both from the start, its own name while the box is empty.
void AccessibleInterfacesTest::NamedByWhatOthersShow()
{
    TNamingForm F;
    QCOMPARE(NameOf(F.Controls["Feld"]), QString("12 Euro"));
    F.Controls["Z"]->SetTextBuf("");
    QCOMPARE(NameOf(F.Controls["Feld"]), QString("Feld"));
    F.Controls["Z"]->SetTextBuf("7");
    F.Controls["L"]->SetTextBuf("Cent");
    QCOMPARE(NameOf(F.Controls["Feld"]), QString("7 Cent"));
}

// Braille cursor routing moves the caret, and a screen reader may select
// and edit: each through the interfaces, on "126".
void AccessibleInterfacesTest::EditBoxChangedAsScreenReadersDo()
{
    using Change = std::function<void(QAccessibleTextInterface*, QAccessibleEditableTextInterface*)>;
    struct Row {
        const char* Name;
        Change Do;
        QString Text;
        int Caret, SelectionStart, SelectionEnd;
    };
    const Row Rows[] = {
        {"caret", [](auto* T, auto*) { T->setCursorPosition(1); }, "126", 1, 0, 0},
        {"selection", [](auto* T, auto*) { T->setSelection(0, 1, 3); }, "126", 3, 1, 3},
        {"added selection", [](auto* T, auto*) { T->addSelection(0, 2); }, "126", 2, 0, 2},
        {"selection removed",
         [](auto* T, auto*) {
             T->setSelection(0, 0, 2);
             T->removeSelection(0);
         },
         "126", 2, 0, 0},
        {"no second selection to remove",
         [](auto* T, auto*) {
             T->setSelection(0, 0, 2);
             T->removeSelection(1);
         },
         "126", 2, 0, 2},
        {"inserted", [](auto*, auto* E) { E->insertText(1, "x"); }, "1x26", 4, 0, 0},
        {"deleted", [](auto*, auto* E) { E->deleteText(0, 1); }, "26", 2, 0, 0},
        {"replaced", [](auto*, auto* E) { E->replaceText(0, 2, "9"); }, "96", 2, 0, 0},
    };
    TNamingForm F;
    TControl* Box = F.Controls["Feld"];
    QAccessibleInterface* Interface = InterfaceOf(Box);
    QVERIFY(Interface->state().editable && Interface->state().selectableText);
    for (const Row& R : Rows) {
        Box->SetTextBuf("126");
        R.Do(Interface->textInterface(), Interface->editableTextInterface());
        int Start = -1, End = -1;
        Interface->textInterface()->selection(0, &Start, &End);
        const auto* Edit = static_cast<QLineEdit*>(NativeControl(*Box));
        QVERIFY2(Edit->text() == R.Text && Edit->cursorPosition() == R.Caret, R.Name);
        QVERIFY2(Start == R.SelectionStart && End == R.SelectionEnd, R.Name);
        QVERIFY2(Interface->textInterface()->selectionCount() == (End > Start ? 1 : 0), R.Name);
    }
    // Its value is what it holds; a name given changes not what it holds.
    Interface->setText(QAccessible::Value, "5");
    Interface->setText(QAccessible::Name, "Feld 2");
    QCOMPARE(QString::fromStdString(Box->GetTextBuf()), QString("5"));
    QCOMPARE(Interface->textInterface()->text(1, 0), QString());
    // Asked for the formatting at a character, as a reader does to say it:
    // none, in one run over the whole text.
    int RunStart = -1, RunEnd = -1;
    QCOMPARE(Interface->textInterface()->attributes(0, &RunStart, &RunEnd), QString());
    QCOMPARE(RunStart, 0);
    QCOMPARE(RunEnd, 1);
    // Its own actions, as every widget's: a screen reader may give it the focus.
    QVERIFY(Interface->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
}

// A screen reader's mouse review and its highlight find each character
// where the box shows it, wherever the caret is.
void AccessibleInterfacesTest::EditBoxCharactersWhereShown()
{
    TNamingForm F;
    F.Show();
    TControl* Box = F.Controls["Feld"];
    Box->SetTextBuf("1234");
    QAccessibleTextInterface* Text = InterfaceOf(Box)->textInterface();
    const QRect Shown = InterfaceOf(Box)->rect();
    for (const int Caret : {0, 2, 4}) {
        Text->setCursorPosition(Caret);
        int Right = Shown.left();
        for (int Offset = 0; Offset < 4; ++Offset) {
            const QRect Character = Text->characterRect(Offset);
            QVERIFY(Shown.contains(Character));
            QVERIFY(Character.left() >= Right && Character.width() > 0);
            Right = Character.right();
            QCOMPARE(Text->offsetAtPoint(Character.center()), Offset);
        }
        QCOMPARE(Text->characterRect(4).width(), 0);
    }
}

void AccessibleInterfacesTest::ButtonNamedAndPressedAsScreenReadersDo()
{
    TNamingForm F;
    F.Show();
    TControl* Knopf = F.Controls["Knopf"];
    QAccessibleInterface* Button = InterfaceOf(Knopf);
    QCOMPARE(int(Button->role()), int(QAccessible::Button));
    QCOMPARE(Button->text(QAccessible::Name), QString("Salat & Brot"));
    QCOMPARE(Button->text(QAccessible::Description), QString());
    QVERIFY(!Button->state().defaultButton);

    auto* Widget = static_cast<QPushButton*>(NativeControl(*Knopf));
    QSignalSpy Clicks(Widget, &QPushButton::clicked);
    QAccessibleActionInterface* Actions = Button->actionInterface();
    QVERIFY(Actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    Actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Clicks.count(), 1);
    Actions->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(Widget->window()->focusWidget(), Widget);
    QCOMPARE(Clicks.count(), 1);

    UserInput::PressMouse(*Knopf);
    QVERIFY(Button->state().pressed);
    UserInput::ReleaseMouse(*Knopf);
    QVERIFY(!Button->state().pressed);
}

// What a status says reaches a screen reader as it is written, markup and
// all: lent to the control the focus arrives at, and as a notification
// under a focus that stays.
void AccessibleInterfacesTest::StatusToldAsWritten()
{
    TNamingForm F;
    F.Show();
    QWidget* Knopf = NativeControl(*F.Controls["Knopf"]);
    NativeControl(*F.Controls["Feld"])->setFocus();
    QCoreApplication::processEvents();
    Knopf->setFocus();
    // Said twice as the focus arrives, the last words are its one label.
    F.Controls["Anzeige"]->SetTextBuf("schon");
    F.Controls["Anzeige"]->SetTextBuf("<b>7</b> richtig");
    const auto Labels = QAccessible::queryAccessibleInterface(Knopf)->relations(QAccessible::Label);
    QCOMPARE(Labels.size(), 1);
    QCOMPARE(Labels.first().first->text(QAccessible::Name), QString("<b>7</b> richtig"));

    QCoreApplication::processEvents();
    F.Controls["Anzeige"]->SetTextBuf("<i>fertig</i>");
    QString Notified;
    QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(NativeWindow(F));
    for (int I = 0; I < Window->childCount(); ++I)
        if (Window->child(I)->role() == QAccessible::Notification && Window->child(I)->childCount() == 1)
            Notified = Window->child(I)->child(0)->text(QAccessible::Name);
    QCOMPARE(Notified, QString("<i>fertig</i>"));
}

QTEST_MAIN(AccessibleInterfacesTest)
#include "AccessibleInterfacesTest.moc"
