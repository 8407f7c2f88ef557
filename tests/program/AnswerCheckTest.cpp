#include "DrillFacts.h"
#include "DrillWindow.h"
#include "RecordingSleep.h"
#include "forms/Application.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

QString Task(const DrillWindow& W)
{
    return W.Zahl1()->text() + "*" + W.Zahl2()->text();
}

// Leaves the answer box the way a user can.
enum class Leave { Tab, Backtab, ClickZahl1, ClickZahl2, ClickBeenden };

void LeaveAnswer(DrillWindow& W, Leave How)
{
    switch (How) {
    case Leave::Tab:
        W.PressKey(Qt::Key_Tab);
        break;
    case Leave::Backtab:
        W.PressKey(Qt::Key_Tab, Qt::ShiftModifier);
        break;
    case Leave::ClickZahl1:
        W.Click(W.Zahl1());
        break;
    case Leave::ClickZahl2:
        W.Click(W.Zahl2());
        break;
    case Leave::ClickBeenden:
        W.Click(W.Beenden());
        break;
    }
}

// Ends the drill through the button and returns its summary.
QString Summary(DrillWindow& W)
{
    W.Beenden()->setFocus(Qt::OtherFocusReason);
    W.PressKey(Qt::Key_Space);
    return W.PanelText();
}

} // namespace

Q_DECLARE_METATYPE(Leave)

class AnswerCheckTest : public QObject {
    Q_OBJECT

private slots:
    void init() { RecordingSleep::Reset(); }

    void EachWayOfLeavingChecks_data();
    void EachWayOfLeavingChecks();
    void ReadsEveryNumberForm_data();
    void ReadsEveryNumberForm();
    void LaterTasksRange();
    void EnterDoesNotSubmit();
    void DeactivationDoesNotCheck();
    void ContextMenuDoesNotCheck();
    void SecondExitRechecksOldText();
    void BadAnswerChangesNothing_data();
    void BadAnswerChangesNothing();
    void PastedTextEndsInACleanBox_data();
    void PastedTextEndsInACleanBox();
    void QuotedTextArrivesWhole_data();
    void QuotedTextArrivesWhole();
    void UndoStaysWithTheCurrentTask();
};

void AnswerCheckTest::EachWayOfLeavingChecks_data()
{
    QTest::addColumn<Leave>("how");
    QTest::addColumn<bool>("right");
    for (bool Right : {true, false}) {
        const char* Verdict = Right ? "right" : "wrong";
        QTest::addRow("Tab %s", Verdict) << Leave::Tab << Right;
        QTest::addRow("Shift+Tab %s", Verdict) << Leave::Backtab << Right;
        QTest::addRow("click Zahl1 %s", Verdict) << Leave::ClickZahl1 << Right;
        QTest::addRow("click Zahl2 %s", Verdict) << Leave::ClickZahl2 << Right;
    }
}

void AnswerCheckTest::EachWayOfLeavingChecks()
{
    QFETCH(Leave, how);
    QFETCH(bool, right);
    DrillWindow W;
    const int Product = W.Product();
    W.TypeAnswer(QString::number(right ? Product : Product + 1));
    LeaveAnswer(W, how);
    QCOMPARE(W.PanelText(), right ? DrillFacts::Right() : DrillFacts::Wrong(Product));
    QCOMPARE(W.Answer()->text(), QString::number(right ? Product : Product + 1)); // not cleared
    QCOMPARE(Summary(W), DrillFacts::Summary(right ? 1 : 0, 1));
}

void AnswerCheckTest::ReadsEveryNumberForm_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("right");
    QTest::newRow("leading blanks") << "  {d}" << true;
    QTest::newRow("plus") << "+{d}" << true;
    QTest::newRow("leading zero") << "0{d}" << true;
    QTest::newRow("negative") << "-{d}" << false;
    QTest::newRow("dollar hex") << "${x}" << true;
    QTest::newRow("0x hex") << "0x{x}" << true;
    QTest::newRow("min int") << "-2147483648" << false;
}

void AnswerCheckTest::ReadsEveryNumberForm()
{
    QFETCH(QString, format);
    QFETCH(bool, right);
    DrillWindow W;
    const int Product = W.Product();
    W.TypeAnswer(
        format.replace("{d}", QString::number(Product)).replace("{x}", QString::number(Product, 16).toUpper()));
    W.PressKey(Qt::Key_Tab);
    QCOMPARE(W.PanelText(), right ? DrillFacts::Right() : DrillFacts::Wrong(Product));
}

void AnswerCheckTest::LaterTasksRange()
{
    DrillWindow W;
    QSet<int> FirstFactors;
    for (int Answer = 0; Answer < 400; ++Answer) {
        W.TypeAnswer(QStringLiteral("0"));
        W.PressKey(Qt::Key_Tab);
        const int Zahl1 = W.Zahl1()->text().toInt();
        const int Zahl2 = W.Zahl2()->text().toInt();
        QVERIFY(Zahl1 >= 2 && Zahl1 <= 16);
        QVERIFY(Zahl2 >= 2 && Zahl2 <= 21);
        FirstFactors.insert(Zahl1);
    }
    QCOMPARE(FirstFactors.size(), 15); // 14 to 16 are reached after the first task
}

void AnswerCheckTest::EnterDoesNotSubmit()
{
    DrillWindow W;
    const QString Before = Task(W);
    W.TypeAnswer(QString::number(W.Product()));
    W.PressKey(Qt::Key_Return);
    W.PressKey(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(W.PanelText().isEmpty());
    QCOMPARE(Task(W), Before);
    QVERIFY(W.Answer()->hasFocus());
    QVERIFY(RecordingSleep::Calls().empty()); // nor was the button clicked
}

void AnswerCheckTest::DeactivationDoesNotCheck()
{
    DrillWindow W;
    W.TypeAnswer(QStringLiteral("abc"));
    ErrorBoxCloser Boxes;
    W.SwitchAwayAndBack();
    QTRY_VERIFY(W.Answer()->hasFocus());
    QTest::qWait(50);
    QCOMPARE(Boxes.Count(), 0);
    QVERIFY(W.PanelText().isEmpty());
}

void AnswerCheckTest::ContextMenuDoesNotCheck()
{
    DrillWindow W;
    W.TypeAnswer(QStringLiteral("abc"));
    ErrorBoxCloser Boxes;
    bool MenuShown = false;
    QTimer::singleShot(50, [&MenuShown] {
        if (QWidget* Menu = QApplication::activePopupWidget()) {
            MenuShown = true;
            QTest::keyClick(Menu, Qt::Key_Escape);
        }
    });
    // Through the window, where Qt turns a right click into a context menu.
    QTest::mouseClick(W.Window()->windowHandle(), Qt::RightButton, {},
                      W.Answer()->mapTo(W.Window(), W.Answer()->rect().center()));
    QTRY_VERIFY(MenuShown);
    QTRY_VERIFY(W.Answer()->hasFocus());
    QCOMPARE(Boxes.Count(), 0);
    QVERIFY(W.PanelText().isEmpty());
}

void AnswerCheckTest::SecondExitRechecksOldText()
{
    DrillWindow W;
    const int First = W.Product();
    W.TypeAnswer(QString::number(First));
    W.PressKey(Qt::Key_Tab);
    const int Second = W.Product();
    W.PressKey(Qt::Key_Tab);
    W.PressKey(Qt::Key_Tab);
    QCOMPARE(W.PanelText(), First == Second ? DrillFacts::Right() : DrillFacts::Wrong(Second));
    QCOMPARE(Summary(W), DrillFacts::Summary(First == Second ? 2 : 1, 2));
}

void AnswerCheckTest::BadAnswerChangesNothing_data()
{
    QTest::addColumn<Leave>("how");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("focusName");
    QTest::newRow("letters, Tab") << Leave::Tab << "abc"
                                  << "BtEnde";
    QTest::newRow("empty, Shift+Tab") << Leave::Backtab << ""
                                      << "BtEnde";
    QTest::newRow("trailing blank, click Zahl1") << Leave::ClickZahl1 << "56 "
                                                 << "EdZahl1";
    QTest::newRow("too big, click Zahl2") << Leave::ClickZahl2 << "2147483648"
                                          << "EdZahl2";
    QTest::newRow("rich text, Tab") << Leave::Tab << "<b>5</b>"
                                    << "BtEnde";
}

void AnswerCheckTest::BadAnswerChangesNothing()
{
    QFETCH(Leave, how);
    QFETCH(QString, typed);
    QFETCH(QString, focusName);
    DrillWindow W;
    W.TypeAnswer(QString::number(W.Product()));
    W.PressKey(Qt::Key_Tab);
    W.PressKey(Qt::Key_Tab);
    const QString Before = Task(W);

    W.TypeAnswer(typed);
    ErrorBoxCloser Boxes;
    LeaveAnswer(W, how);
    QCOMPARE(Boxes.Count(), 1);
    const SeenErrorBox& Box = Boxes.Last();
    QCOMPARE(Box.Text, DrillFacts::NotANumber(typed));
    QCOMPARE(Box.Caption, QString::fromStdString(Application.Title()));
    QCOMPARE(Box.Icon, int(QMessageBox::Critical));
    QCOMPARE(Box.Buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(Box.WindowBehind, W.Window());

    QCOMPARE(W.PanelText(), DrillFacts::Right());
    QCOMPARE(Task(W), Before);
    QCOMPARE(W.Answer()->text(), typed);
    QTRY_COMPARE(QApplication::focusWidget(), W.Window()->findChild<QWidget*>(focusName));
    QVERIFY(W.Window()->isActiveWindow());
    QCOMPARE(Summary(W), DrillFacts::Summary(1, 1));
}

void AnswerCheckTest::PastedTextEndsInACleanBox_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("100000 digits") << QString(100000, u'9');
    QTest::newRow("control characters") << QStringLiteral("5\t6\x01\x7f");
    QTest::newRow("other scripts") << QStringLiteral("五十六 ٥٦ שלום \U0001F600");
    QTest::newRow("100000 mixed") << QStringLiteral("x\u05D0\U0001F600 ").repeated(20000);
}

void AnswerCheckTest::PastedTextEndsInACleanBox()
{
    QFETCH(QString, pasted);
    DrillWindow W;
    QApplication::clipboard()->setText(pasted);
    W.TypeAnswer(QString());
    QTest::keyClick(W.Answer(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!W.Answer()->text().isEmpty());

    QRect BoxGeometry;
    ErrorBoxCloser Boxes([&BoxGeometry](QMessageBox* Box) { BoxGeometry = Box->frameGeometry(); });
    W.PressKey(Qt::Key_Tab);
    QCOMPARE(Boxes.Count(), 1);
    QVERIFY2(Boxes.Last().Text.endsWith(DrillFacts::NotANumber(QString()).mid(2)), qPrintable(Boxes.Last().Text));
    QVERIFY2(W.Window()->screen()->availableGeometry().contains(BoxGeometry),
             qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                            .arg(BoxGeometry.x())
                            .arg(BoxGeometry.y())
                            .arg(BoxGeometry.width())
                            .arg(BoxGeometry.height())));
    QVERIFY(W.PanelText().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), W.Beenden());
}

void AnswerCheckTest::QuotedTextArrivesWhole_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown"); // what the box quotes
    QTest::addColumn<bool>("markedLeftToRight");
    QTest::newRow("NUL") << QStringLiteral("1") + QChar(0) + QStringLiteral("2") << "1<NUL>2" << false;
    QTest::newRow("right-to-left override") << QStringLiteral("\u202E12") << "<RLO>12" << false;
    QTest::newRow("Hebrew first") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD 7")
                                  << QStringLiteral("\u05E9\u05DC\u05D5\u05DD 7") << true;
}

// What the user typed reaches the box in full, visibly, and cannot turn
// the box's own words around.
void AnswerCheckTest::QuotedTextArrivesWhole()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(bool, markedLeftToRight);
    DrillWindow W;
    QApplication::clipboard()->setText(pasted);
    W.TypeAnswer(QString());
    QTest::keyClick(W.Answer(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(W.Answer()->text(), pasted);
    ErrorBoxCloser Boxes;
    W.PressKey(Qt::Key_Tab);
    QCOMPARE(Boxes.Count(), 1);
    QCOMPARE(Boxes.Last().Text,
             (markedLeftToRight ? QStringLiteral("\u200E") : QString()) + DrillFacts::NotANumber(shown));
}

// Ctrl+Z undoes what was typed for this task, never an earlier answer.
void AnswerCheckTest::UndoStaysWithTheCurrentTask()
{
    DrillWindow W;
    for (const char* Answer : {"5", "6"}) {
        W.TypeAnswer(QString::fromLatin1(Answer));
        W.PressKey(Qt::Key_Tab);
    }
    W.PressKey(Qt::Key_Tab); // back in the answer box, "6" selected
    QTest::keyClicks(W.Answer(), QStringLiteral("7"));
    for (int Undo = 0; Undo < 5; ++Undo)
        QTest::keyClick(W.Answer(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(W.Answer()->text(), QStringLiteral("6"));
}

QTEST_MAIN(AnswerCheckTest)
#include "AnswerCheckTest.moc"
