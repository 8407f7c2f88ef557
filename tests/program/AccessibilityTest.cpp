/*
 * Checks what Qt's accessibility interface tells an assistive tool about the drill window: the
 * role and name of the listed controls, the description that carries a verdict or the summary, and
 * the role of the error box. Each test builds its own window and drives it with keys and clicks,
 * then queries the interface of the widget concerned. What is visible only for a while, the
 * summary and the error box, is read in a callback that runs at that moment.
 */
#include "DrillFacts.h"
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
    // QTest calls this before each test function and before each row of its data.
    void init() { RecordingSleep::Reset(); }

    void EveryControlNamedInGerman_data();
    void EveryControlNamedInGerman();
    void PanelTellsVerdictsAndSummary();
    void ErrorBoxIsAnAlert();
};

// QTest pairs this with the test of the same name by the _data suffix and runs that test once per
// row. QFETCH finds the columns by the names given here.
void AccessibilityTest::EveryControlNamedInGerman_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::newRow("window") << "Form1" << int(QAccessible::Window);
    QTest::newRow("first factor") << "EdZahl1" << int(QAccessible::EditableText);
    QTest::newRow("second factor") << "EdZahl2" << int(QAccessible::EditableText);
    QTest::newRow("answer") << "EdErgebnis" << int(QAccessible::EditableText);
    QTest::newRow("button") << "BtEnde" << int(QAccessible::Button);
    QTest::newRow("panel") << "PnAnzeige" << int(QAccessible::StaticText);
    QTest::newRow("times") << "LbMal" << int(QAccessible::StaticText);
    QTest::newRow("equals") << "LbGleich" << int(QAccessible::StaticText);
}

void AccessibilityTest::EveryControlNamedInGerman()
{
    QFETCH(QString, object);
    QFETCH(int, role);
    DrillWindow W;
    const bool IsWindow = object == "Form1";
    // findChild searches only below the window, so the window itself needs a case of its own.
    QWidget* Widget = IsWindow ? W.Window() : W.Window()->findChild<QWidget*>(object);
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Widget);
    // Also catches a misspelt object name: findChild then gives null, and so does the query.
    QVERIFY(Interface);
    QCOMPARE(int(Interface->role()), role);
    QCOMPARE(Interface->text(QAccessible::Name), IsWindow ? DrillFacts::Caption() : DrillFacts::SpokenName(object));
}

// The change events themselves reach a screen reader over AT-SPI; the
// end-to-end test on X listens for them.
void AccessibilityTest::PanelTellsVerdictsAndSummary()
{
    DrillWindow W;
    // The product is read while its task is still shown; leaving the box brings the next one.
    W.TypeAnswer(QString::number(W.Product()));
    W.PressKey(Qt::Key_Tab);
    QCOMPARE(Description(W.Panel()), DrillFacts::Right());
    // The control the focus arrived at tells it too, as a screen reader
    // presents that one unprompted, but only while it keeps the focus.
    QCOMPARE(Description(W.Beenden()), DrillFacts::Right());
    // This Tab leads back to the answer box, so the button has to drop the verdict, and the box
    // must not take it over.
    W.PressKey(Qt::Key_Tab);
    QCOMPARE(Description(W.Beenden()), QString());
    QCOMPARE(Description(W.Answer()), QString());

    const int Next = W.Product();
    // One more than the product is certain to be wrong.
    W.TypeAnswer(QString::number(Next + 1));
    W.Click(W.Zahl1());
    const QString Wrong = DrillFacts::Wrong(Next);
    QCOMPARE(Description(W.Panel()), Wrong);
    QCOMPARE(Description(W.Zahl1()), Wrong);

    QString DuringPause;
    // The summary has to be read during the pause, so it is captured from inside the recorded
    // sleep and compared after the click has returned.
    RecordingSleep::SetDuring([&] { DuringPause = Description(W.Beenden()); });
    W.Click(W.Beenden());
    QCOMPARE(Description(W.Zahl1()), QString());
    // One right answer out of two.
    QCOMPARE(DuringPause, DrillFacts::Summary(1, 2));
}

void AccessibilityTest::ErrorBoxIsAnAlert()
{
    DrillWindow W;
    W.TypeAnswer(QStringLiteral("abc"));
    int Role = 0;
    // Made before the Tab that raises the box. The role is copied inside the callback, while the
    // box is up.
    ErrorBoxCloser Boxes([&Role](QMessageBox* Box) { Role = QAccessible::queryAccessibleInterface(Box)->role(); });
    W.PressKey(Qt::Key_Tab);
    QCOMPARE(Boxes.Count(), 1);
    QCOMPARE(Role, int(QAccessible::AlertMessage));
}

// The .moc include below is needed because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
