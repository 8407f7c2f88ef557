#include "DrillFacts.h"
#include "DrillWindow.h"
#include "RecordingSleep.h"
#include "forms/Application.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

class SummaryTest : public QObject {
    Q_OBJECT

private slots:
    void init() { RecordingSleep::Reset(); }

    void SummaryAfterSomeAnswers();
    void ClickCountsTheWaitingAnswerFirst();
    void PausesWithTheSummaryOnScreenThenCloses();
    void InputDuringThePauseIsDropped();
    void KeysThatClickTheButton_data();
    void KeysThatClickTheButton();
    void BadAnswerCancelsThePressedButton();
};

void SummaryTest::SummaryAfterSomeAnswers()
{
    DrillWindow W;
    for (bool Right : {true, false, true}) {
        W.TypeAnswer(QString::number(Right ? W.Product() : W.Product() + 1));
        W.PressKey(Qt::Key_Tab);
    }
    W.PressKey(Qt::Key_Space);
    QCOMPARE(W.PanelText(), DrillFacts::Summary(2, 3));
}

void SummaryTest::ClickCountsTheWaitingAnswerFirst()
{
    DrillWindow W;
    W.TypeAnswer(QString::number(W.Product()));
    W.Click(W.Beenden());
    QCOMPARE(W.PanelText(), DrillFacts::Summary(1, 1));
}

void SummaryTest::PausesWithTheSummaryOnScreenThenCloses()
{
    DrillWindow W;
    W.TypeAnswer(QString::number(W.Product() + 1));
    W.PressKey(Qt::Key_Tab);
    QImage DuringPause;
    bool VisibleDuringPause = false;
    RecordingSleep::SetDuring([&] {
        VisibleDuringPause = W.Window()->isVisible();
        DuringPause = W.Window()->windowHandle()->screen()->grabWindow(W.Window()->winId()).toImage();
    });
    W.PressKey(Qt::Key_Space);
    QCOMPARE(RecordingSleep::Calls(), std::vector<std::uint32_t>{4000});
    QVERIFY(VisibleDuringPause);
    QVERIFY(!W.Window()->isVisible());
    QVERIFY(Application.Terminated());
    // What was painted before the pause is the summary, not the verdict.
    QImage Expected(W.Panel()->size(), QImage::Format_ARGB32_Premultiplied);
    W.Panel()->render(&Expected);
    const QRect PanelArea(W.Panel()->mapTo(W.Window(), QPoint(0, 0)), W.Panel()->size());
    QCOMPARE(DuringPause.copy(PanelArea).convertToFormat(QImage::Format_RGB32),
             Expected.convertToFormat(QImage::Format_RGB32));
}

void SummaryTest::InputDuringThePauseIsDropped()
{
    DrillWindow W;
    W.TypeAnswer(QStringLiteral("7"));
    RecordingSleep::SetDuring([&] {
        // Queued while the program sleeps, as a real window system would.
        for (QWidget* Target : {static_cast<QWidget*>(W.Answer()), static_cast<QWidget*>(W.Beenden())}) {
            QCoreApplication::postEvent(Target, new QKeyEvent(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, "9"));
            QCoreApplication::postEvent(Target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
            QCoreApplication::postEvent(Target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
        }
    });
    W.Click(W.Beenden());
    QCoreApplication::processEvents();
    QCOMPARE(RecordingSleep::Calls().size(), std::size_t(1));
    QCOMPARE(W.Answer()->text(), QStringLiteral("7"));
}

void SummaryTest::KeysThatClickTheButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void SummaryTest::KeysThatClickTheButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    DrillWindow W;
    W.TypeAnswer(QString::number(W.Product()));
    if (key != Qt::Key_Space) { // Enter in the answer box clicks nothing
        W.PressKey(key, Qt::KeyboardModifiers(modifiers));
        QVERIFY(RecordingSleep::Calls().empty() && W.PanelText().isEmpty());
    }
    W.PressKey(Qt::Key_Tab);
    W.PressKey(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(W.PanelText(), DrillFacts::Summary(1, 1));
    QCOMPARE(RecordingSleep::Calls().size(), std::size_t(1));
}

// The press that takes the focus to the button raises the error box; the
// release comes while the box is up, as it does on a real desktop.
void SummaryTest::BadAnswerCancelsThePressedButton()
{
    DrillWindow W;
    W.TypeAnswer(QStringLiteral("abc"));
    QWindow* Window = W.Window()->windowHandle();
    const QPoint OnButton = W.Beenden()->mapTo(W.Window(), W.Beenden()->rect().center());
    ErrorBoxCloser Boxes([&](QMessageBox*) { QTest::mouseRelease(Window, Qt::LeftButton, {}, OnButton); });
    QTest::mousePress(Window, Qt::LeftButton, {}, OnButton);
    QCOMPARE(Boxes.Count(), 1);
    QCOMPARE(Boxes.Last().Text, DrillFacts::NotANumber(QStringLiteral("abc")));

    QTRY_COMPARE(QApplication::focusWidget(), W.Beenden());
    QVERIFY(!W.Beenden()->isDown());
    QVERIFY(W.PanelText().isEmpty());
    QVERIFY(RecordingSleep::Calls().empty());

    // The next click is the user's own again.
    QTest::mouseClick(Window, Qt::LeftButton, {}, OnButton);
    QCOMPARE(W.PanelText(), DrillFacts::Summary(0, 0));
}

QTEST_MAIN(SummaryTest)
#include "SummaryTest.moc"
