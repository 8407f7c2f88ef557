/*
 * Checks what a screen reader learns through Qt's accessibility interface: the roles and names of
 * the controls, the verdicts and the summary as descriptions, and the role of the error box. Each
 * test drives a DrillWindow of its own, as a user would, and then queries the interface of the
 * widget concerned. The verdict test is one continuous run: its summary counts the right and the
 * wrong answer given before.
 */
#include "DrillWindow.h"
#include "RecordingSleep.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

QString Description(QWidget* Widget)
{
    return QAccessible::queryAccessibleInterface(Widget)->text(QAccessible::Description);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so nothing recorded or
    // installed by one carries over to the next.
    void init() { RecordingSleep::Reset(); }

    void EveryControlNamedInGerman_data();
    void EveryControlNamedInGerman();
    void PanelTellsVerdictsAndSummary();
    void ErrorBoxIsAnAlert();
};

void AccessibilityTest::EveryControlNamedInGerman_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("window") << "Form1" << int(QAccessible::Window) << "Kleiner Zorbix Multiplikation  V1.0";
    QTest::newRow("first factor") << "EdZahl1" << int(QAccessible::EditableText) << "Erster Faktor";
    QTest::newRow("second factor") << "EdZahl2" << int(QAccessible::EditableText) << "Zweiter Faktor";
    QTest::newRow("answer") << "EdErgebnis" << int(QAccessible::EditableText) << "Ergebnis";
    QTest::newRow("button") << "BtEnde" << int(QAccessible::Button) << "Beenden";
    QTest::newRow("panel") << "PnAnzeige" << int(QAccessible::StaticText) << "Anzeige";
    QTest::newRow("times") << "LbMal" << int(QAccessible::StaticText) << "mal";
    QTest::newRow("equals") << "LbGleich" << int(QAccessible::StaticText) << "gleich";
}

void AccessibilityTest::EveryControlNamedInGerman()
{
    QFETCH(QString, object);
    QFETCH(int, role);
    QFETCH(QString, name);
    DrillWindow W;
    // The form is not among its own children, so findChild would not find it.
    QWidget* Widget = object == "Form1" ? W.Window() : W.Window()->findChild<QWidget*>(object);
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Widget);
    // QVERIFY leaves the function when it fails, so a null interface is not used below.
    QVERIFY(Interface);
    QCOMPARE(int(Interface->role()), role);
    QCOMPARE(Interface->text(QAccessible::Name), name);
}

// The change events themselves reach a screen reader over AT-SPI; the
// end-to-end test on X listens for them.
void AccessibilityTest::PanelTellsVerdictsAndSummary()
{
    DrillWindow W;
    W.TypeAnswer(QString::number(W.Product()));
    W.PressKey(Qt::Key_Tab);
    QCOMPARE(Description(W.Panel()), QStringLiteral("Richtig !!!"));
    // The control the focus arrived at tells it too, as a screen reader
    // presents that one unprompted, but only while it keeps the focus.
    QCOMPARE(Description(W.Beenden()), QStringLiteral("Richtig !!!"));
    // Back in the answer box: the button has lost the focus and with it the verdict.
    W.PressKey(Qt::Key_Tab);
    QCOMPARE(Description(W.Beenden()), QString());
    QCOMPARE(Description(W.Answer()), QString());

    // Kept before the click, because leaving the answer box checks it and draws the next task at
    // once. One more than the product is sure to be wrong.
    const int Next = W.Product();
    W.TypeAnswer(QString::number(Next + 1));
    W.Click(W.Zahl1());
    const QString Wrong = " Falsch ! Richtiges Ergebnis: " + QString::number(Next);
    QCOMPARE(Description(W.Panel()), Wrong);
    QCOMPARE(Description(W.Zahl1()), Wrong);

    QString DuringPause;
    // The summary stands only until the form closes after the pause, so the description is read
    // from within the pause.
    RecordingSleep::SetDuring([&] { DuringPause = Description(W.Beenden()); });
    // The focus leaves a factor box here, not the answer box, so no third answer is counted and
    // the summary says 1 of 2.
    W.Click(W.Beenden());
    QCOMPARE(Description(W.Zahl1()), QString());
    QCOMPARE(DuringPause, QStringLiteral("1 Aufgaben von 2 richtig gelöst"));
}

void AccessibilityTest::ErrorBoxIsAnAlert()
{
    DrillWindow W;
    W.TypeAnswer(QStringLiteral("abc"));
    int Role = 0;
    // In place before the key press, as "abc" raises the conversion error while that press is
    // handled.
    ErrorBoxCloser Boxes([&Role](QMessageBox* Box) { Role = QAccessible::queryAccessibleInterface(Box)->role(); });
    W.PressKey(Qt::Key_Tab);
    QCOMPARE(Boxes.Count(), 1);
    QCOMPARE(Role, int(QAccessible::AlertMessage));
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
