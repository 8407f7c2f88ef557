#include "DrillFacts.h"
#include "DrillWindow.h"
#include "RecordingSleep.h"
#include "forms/qt/Native.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

QString Description(const TControl* Control)
{
    return QAccessible::queryAccessibleInterface(NativeControl(*Control))->text(QAccessible::Description);
}

// What labels the widget for a screen reader, said before its name.
QString LabelOf(QWidget* Widget)
{
    const auto Labels = QAccessible::queryAccessibleInterface(Widget)->relations(QAccessible::Label);
    return Labels.isEmpty() ? QString() : Labels.first().first->text(QAccessible::Name);
}

QString LabelOf(const TControl* Control)
{
    return LabelOf(NativeControl(*Control));
}

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// What the window shows screen readers as a notification, if anything.
QString Notified(TForm& Form)
{
    QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(NativeWindow(Form));
    for (int I = 0; I < Window->childCount(); ++I) {
        QAccessibleInterface* Child = Window->child(I);
        // Told by a label within it, which a braille display shows.
        if (Child->role() == QAccessible::Notification && !Child->state().invisible && Child->childCount() == 1)
            return Child->child(0)->text(QAccessible::Name);
    }
    return {};
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and each data row, so every one starts from a
    // reset recorder.
    void init() { RecordingSleep::Reset(); }

    void EveryControlNamedInGerman_data();
    void EveryControlNamedInGerman();
    void AnswerBoxNamedByItsTask();
    void InstructionDescribesTheWindowOnce();
    void PanelTellsVerdictsAndSummary();
    void ErrorBoxIsAnAlert();
};

void AccessibilityTest::EveryControlNamedInGerman_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::newRow("window") << "Form1" << int(QAccessible::Window);
    QTest::newRow("first factor") << "EdZahl1" << int(QAccessible::EditableText);
    QTest::newRow("second factor") << "EdZahl2" << int(QAccessible::EditableText);
    QTest::newRow("button") << "BtEnde" << int(QAccessible::Button);
    QTest::newRow("panel") << "PnAnzeige" << int(QAccessible::StaticText);
    QTest::newRow("times") << "LbMal" << int(QAccessible::StaticText);
    QTest::newRow("equals") << "LbGleich" << int(QAccessible::StaticText);
}

void AccessibilityTest::EveryControlNamedInGerman()
{
    // QFETCH looks a column up by the variable's name and type, so these must match the addColumn
    // calls.
    QFETCH(QString, object);
    QFETCH(int, role);
    DrillWindow W;
    const bool IsWindow = object == "Form1";
    QWidget* Widget = nullptr;
    for (const auto& Control : W.Form().Controls())
        if (Q(Control->Name()) == object)
            Widget = NativeControl(*Control);
    if (IsWindow)
        Widget = NativeWindow(W.Form());
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Widget);
    // A row naming no control leaves Widget null, which yields no interface, and the row stops
    // here instead of dereferencing it.
    QVERIFY(Interface);
    QCOMPARE(int(Interface->role()), role);
    QCOMPARE(Interface->text(QAccessible::Name),
             Q(IsWindow ? DrillFacts::Caption() : DrillFacts::SpokenName(object.toStdString())));
}

QString SpokenTask(TForm1& F)
{
    return Q(DrillFacts::SpokenTask(F.EdZahl1->Text(), F.EdZahl2->Text()));
}

// Already new when the focus leaves for the button, so that it is the new
// task that is heard on coming back; and the old answer, selected then, is
// read whole (one run of text attributes, not one per character).
void AccessibilityTest::AnswerBoxNamedByItsTask()
{
    DrillWindow W;
    TForm1& F = W.Form();
    QAccessibleInterface* Answer = QAccessible::queryAccessibleInterface(NativeControl(*F.EdErgebnis));
    QCOMPARE(Answer->text(QAccessible::Name), SpokenTask(F));
    W.TypeAnswer("126");
    UserInput::Press(UserInput::Key::Tab);
    QCOMPARE(Answer->text(QAccessible::Name), SpokenTask(F));
    UserInput::Press(UserInput::Key::Tab);
    QAccessibleTextInterface* Text = Answer->textInterface();
    int Start = -1, End = -1;
    Text->selection(0, &Start, &End);
    QCOMPARE(Text->text(Start, End), QString("126"));
    Start = End = -1;
    Text->attributes(1, &Start, &End);
    QCOMPARE(Text->text(Start, End), QString("126"));
}

void AccessibilityTest::InstructionDescribesTheWindowOnce()
{
    DrillWindow W;
    QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(NativeWindow(W.Form()));
    QCOMPARE(Window->text(QAccessible::Description), Q(DrillFacts::Explanation()));
    W.TypeAnswer("1");
    UserInput::Press(UserInput::Key::Tab);
    QCOMPARE(Window->text(QAccessible::Description), QString());
}

// The change events themselves reach a screen reader over AT-SPI; the
// end-to-end test on X listens for them.
void AccessibilityTest::PanelTellsVerdictsAndSummary()
{
    DrillWindow W;
    TForm1& F = W.Form();
    W.TypeAnswer(std::to_string(W.Product()));
    UserInput::Press(UserInput::Key::Tab);
    QCOMPARE(Description(F.PnAnzeige), Q(DrillFacts::Right()));
    // The control the focus arrived at tells it too, as its label, which a
    // screen reader presents with it unprompted, but only while it keeps
    // the focus.
    QCOMPARE(LabelOf(F.BtEnde), Q(DrillFacts::Right()));
    UserInput::Press(UserInput::Key::Tab);
    QCOMPARE(LabelOf(F.BtEnde), QString());
    QCOMPARE(LabelOf(F.EdErgebnis), QString());

    QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(NativeWindow(F));
    const int Children = Window->childCount();
    const int Next = W.Product();
    W.TypeAnswer(std::to_string(Next + 1));
    UserInput::Click(*F.EdZahl1);
    const QString Wrong = Q(DrillFacts::Wrong(Next));
    QCOMPARE(Description(F.PnAnzeige), Wrong);
    QCOMPARE(LabelOf(F.EdZahl1), Wrong);
    // The words lent are the same label each time, lent to one control at
    // a time: the window's tree does not grow with every answer.
    QCOMPARE(Window->childCount(), Children);
    const auto Lent = QAccessible::queryAccessibleInterface(NativeControl(*F.EdZahl1))->relations(QAccessible::Label);
    QCOMPARE(Lent.size(), 1);
    QCOMPARE(Lent.first().first->relations(QAccessible::Labelled).size(), 1);

    // The summary comes under a focus that has arrived: a screen reader
    // would not present a description now, so it is a notification.
    QCOMPARE(Notified(F), QString());
    QString DuringPause;
    RecordingSleep::SetDuring([&] { DuringPause = Notified(F); });
    UserInput::Click(*F.BtEnde);
    QCOMPARE(LabelOf(F.EdZahl1), QString());
    QCOMPARE(LabelOf(F.BtEnde), QString());
    QCOMPARE(DuringPause, Q(DrillFacts::Summary(1, 2)));
}

// Its message labels the button, so that it is shown on braille with the
// focus; and says so, or a screen reader would read it twice, once as the
// alert's text.
void AccessibilityTest::ErrorBoxIsAnAlert()
{
    DrillWindow W;
    W.TypeAnswer("abc");
    int Role = 0;
    QString ButtonLabel;
    QString MessageLabels;
    UserInput::ErrorBoxCloser Boxes([&] {
        Role = QAccessible::queryAccessibleInterface(QApplication::activeModalWidget())->role();
        QWidget* Ok = QApplication::focusWidget();
        ButtonLabel = LabelOf(Ok);
        for (const auto& [Label, Kind] : QAccessible::queryAccessibleInterface(Ok)->relations(QAccessible::Label))
            for (const auto& [Other, Relation] : Label->relations(QAccessible::Labelled))
                if (Label->text(QAccessible::Description).isEmpty())
                    MessageLabels = Other->text(QAccessible::Name);
    });
    UserInput::Press(UserInput::Key::Tab);
    QCOMPARE(Boxes.Count(), 1);
    QCOMPARE(Role, int(QAccessible::AlertMessage));
    QCOMPARE(ButtonLabel, Q(DrillFacts::NotANumber("abc")));
    QCOMPARE(MessageLabels, QString("OK"));
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
