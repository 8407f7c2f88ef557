/*
 * Checks the window from the user's side: its layout, the way the focus moves, the range of the
 * first task, and what activating, resizing and closing do. Each test works on a DrillWindow of
 * its own and so begins with a new drill. The expected places, sizes and captions repeat those of
 * Form1Description by hand, so a change to the design has to be made in both. Tests that move the
 * focus out of the answer box type a number first, because leaving it runs the check and any other
 * text would raise the conversion error.
 */
#include "DrillWindow.h"
#include "RecordingSleep.h"
#include "forms/Application.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Clears the record of pauses before each test, which ClosingEndsWithoutSummary relies on when
    // it expects none.
    void init() { RecordingSleep::Reset(); }

    void WindowAsDesigned();
    void ControlsAsDesigned_data();
    void ControlsAsDesigned();
    void StartState();
    void TabMovesOnlyBetweenAnswerAndButton();
    void TabIntoAnswerSelectsItsText();
    void ClickFocusesFactorBox();
    void FirstTaskRange();
    void ActivationReachesTheDrillOnce();
    void ResizingMovesNothing();
    void ClosingEndsWithoutSummary();
};

void MainWindowTest::WindowAsDesigned()
{
    DrillWindow W;
    QWidget* Window = W.Window();
    QCOMPARE(Window->windowTitle(), QStringLiteral("Kleiner Zorbix Multiplikation  V1.0"));
    // Without a window manager the frame is empty: outer and client coincide.
    QCOMPARE(Window->frameGeometry(), QRect(192, 114, 540, 244));
    // QFontInfo tells the font really used, not the one asked for. The design names MS Sans Serif
    // and Arial; both are expected to come out as Liberation Sans, so that font has to be present
    // where the tests run.
    QCOMPARE(QFontInfo(Window->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(Window->font().pixelSize(), 11);
    // The design's ButtonFace colour: the window's background must match that of its buttons.
    QCOMPARE(Window->palette().color(QPalette::Window), Window->palette().color(QPalette::Button));
    QVERIFY(Window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(Window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void MainWindowTest::ControlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    // A null QString() means the text is not compared, as with the factor boxes, whose numbers are
    // random. An empty "" is compared and demands an empty control.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    // Shows how TabStop arrives in Qt: StrongFocus takes Tab and click, ClickFocus the click
    // alone, and labels and the panel take no focus.
    QTest::addColumn<int>("focusPolicy");

    const QString Explanation =
        QStringLiteral("Mit der Tabulatortaste kann man zwischen dem Eingabefeld und 'Beenden' wechseln.");
    QTest::newRow("LbMal") << "LbMal" << "label" << QRect(152, 32, 28, 20) << "  *  " << 16 << true << int(Qt::NoFocus);
    QTest::newRow("LbGleich") << "LbGleich" << "label" << QRect(336, 24, 31, 20) << "  =  " << 16 << true << int(Qt::NoFocus);
    QTest::newRow("LbErklaerung") << "LbErklaerung" << "label" << QRect(8, 120, 505, 16) << Explanation << 13 << false << int(Qt::NoFocus);
    QTest::newRow("LbCopyright") << "LbCopyright" << "label" << QRect(416, 192, 104, 13) << QString() << 11 << false << int(Qt::NoFocus);
    QTest::newRow("EdZahl1") << "EdZahl1" << "edit" << QRect(24, 24, 129, 21) << QString() << 11 << false << int(Qt::ClickFocus);
    QTest::newRow("EdZahl2") << "EdZahl2" << "edit" << QRect(184, 24, 145, 21) << QString() << 11 << false << int(Qt::ClickFocus);
    QTest::newRow("EdErgebnis") << "EdErgebnis" << "edit" << QRect(368, 24, 137, 21) << "" << 11 << false << int(Qt::StrongFocus);
    QTest::newRow("BtEnde") << "BtEnde" << "button" << QRect(24, 152, 193, 41) << "Beenden" << 11 << false << int(Qt::StrongFocus);
    QTest::newRow("PnAnzeige") << "PnAnzeige" << "panel" << QRect(24, 64, 441, 41) << "" << 16 << true << int(Qt::NoFocus);
}

void MainWindowTest::ControlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(int, focusPolicy);

    DrillWindow W;
    auto* Control = W.Window()->findChild<QWidget*>(name);
    QVERIFY(Control);
    QCOMPARE(int(Control->focusPolicy()), focusPolicy);
    QCOMPARE(QFontInfo(Control->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(Control->font().pixelSize(), pixelSize);
    QCOMPARE(Control->font().bold(), bold);
    // A control reaching over the window's edge would be cut off.
    QVERIFY(W.Window()->rect().contains(Control->geometry()));

    QString Shown;
    if (kind == "label") {
        auto* Label = qobject_cast<QLabel*>(Control);
        // The cast gives null for another class; && then stops before the pointer is used.
        QVERIFY(Label && Label->frameShape() == QFrame::NoFrame);
        Shown = Label->text();
        // A label sizes itself to its caption from its designed place.
        QCOMPARE(Control->pos(), geometry.topLeft());
        QCOMPARE(Control->size(), Control->sizeHint());
        // Fonts differ a little in width, so two pixels over the design are allowed: LbMal,
        // designed 28 wide, may be 30.
        QVERIFY(Control->width() <= geometry.width() + 2);
    } else {
        QCOMPARE(Control->geometry(), geometry);
        if (kind == "edit") {
            auto* Edit = qobject_cast<QLineEdit*>(Control);
            QVERIFY(Edit && !Edit->isReadOnly() && Edit->hasFrame());
            // QLineEdit stops at 32767 characters by default, so this fails unless the limit has
            // been raised.
            QVERIFY(Edit->maxLength() >= 100000);
            // For the factor boxes this takes the null caption instead of their random number, so
            // the width check at the end measures nothing for them.
            Shown = name == "EdErgebnis" ? Edit->text() : caption;
        } else if (kind == "button") {
            auto* Button = qobject_cast<QPushButton*>(Control);
            // With no default button, Enter in an edit box has nothing to press.
            QVERIFY(Button && !Button->isDefault() && !Button->autoDefault());
            Shown = Button->text();
        } else {
            auto* Panel = qobject_cast<QLabel*>(Control);
            QVERIFY(Panel);
            QCOMPARE(Panel->frameShape(), QFrame::Panel);
            QCOMPARE(Panel->frameShadow(), QFrame::Raised);
            QCOMPARE(Panel->lineWidth(), 1);
            QCOMPARE(Panel->alignment(), Qt::AlignCenter);
            Shown = Panel->text();
        }
    }
    if (!caption.isNull())
        QCOMPARE(Shown, caption);
    // Every caption fits its control.
    QVERIFY(Control->fontMetrics().horizontalAdvance(Shown) <= Control->contentsRect().width());
}

void MainWindowTest::StartState()
{
    DrillWindow W;
    QVERIFY(W.Answer()->hasFocus());
    QVERIFY(W.Answer()->text().isEmpty());
    QVERIFY(W.PanelText().isEmpty());
    // toInt gives 0 for text that is no number, so only these flags tell a failure.
    bool Number1 = false, Number2 = false;
    W.Zahl1()->text().toInt(&Number1);
    W.Zahl2()->text().toInt(&Number2);
    QVERIFY(Number1 && Number2);
}

void MainWindowTest::TabMovesOnlyBetweenAnswerAndButton()
{
    DrillWindow W;
    // The answer stays in the box while the task changes. The third step leaves the box again and
    // checks the old number against a new task; whatever the verdict, it is still a number and no
    // error box gets in the way.
    W.TypeAnswer(QString::number(W.Product()));
    const QList<QPair<Qt::KeyboardModifiers, QWidget*>> Steps = {
        {Qt::NoModifier, W.Beenden()}, {Qt::NoModifier, W.Answer()},
        {Qt::ShiftModifier, W.Beenden()}, {Qt::ShiftModifier, W.Answer()}};
    for (const auto& [Modifiers, Expected] : Steps) {
        W.PressKey(Qt::Key_Tab, Modifiers);
        QCOMPARE(QApplication::focusWidget(), Expected);
    }
}

void MainWindowTest::TabIntoAnswerSelectsItsText()
{
    DrillWindow W;
    W.TypeAnswer(QStringLiteral("56"));
    W.PressKey(Qt::Key_Tab);
    // The first Tab went to the button; this one comes back.
    W.PressKey(Qt::Key_Tab);
    QCOMPARE(W.Answer()->selectedText(), QStringLiteral("56"));
    // Typing now replaces the old answer.
    QTest::keyClicks(W.Answer(), QStringLiteral("7"));
    QCOMPARE(W.Answer()->text(), QStringLiteral("7"));
}

void MainWindowTest::ClickFocusesFactorBox()
{
    DrillWindow W;
    // A right answer, so that the verdict expected at the end is known.
    W.TypeAnswer(QString::number(W.Product()));
    W.Click(W.Zahl2());
    QCOMPARE(QApplication::focusWidget(), W.Zahl2());
    // The factor boxes take typing, and the drill ignores it.
    QTest::keyClicks(W.Zahl2(), QStringLiteral("99"));
    // Leaving a factor box runs no check: the 99 is not read, and the verdict from the first click
    // still stands.
    W.Click(W.Zahl1());
    QCOMPARE(QApplication::focusWidget(), W.Zahl1());
    QCOMPARE(W.PanelText(), QStringLiteral("Richtig !!!"));
}

// Each start seeds from the clock; over many starts a first factor of
// 14 to 16 would show if the first task used the later range.
void MainWindowTest::FirstTaskRange()
{
    QSet<int> FirstFactors;
    // With the later range, 3 of 15 first factors would be above 13. All sixty starts would miss
    // them with a chance of 0.8^60, about two in a million.
    for (int Start = 0; Start < 60; ++Start) {
        DrillWindow W;
        const int Zahl1 = W.Zahl1()->text().toInt();
        const int Zahl2 = W.Zahl2()->text().toInt();
        // The first task adds 2 to Random(12), which yields 0 to 11, hence 2 to 13; the second
        // factor adds 2 to Random(20), hence 2 to 21.
        QVERIFY2(Zahl1 >= 2 && Zahl1 <= 13, qPrintable(W.Zahl1()->text()));
        QVERIFY2(Zahl2 >= 2 && Zahl2 <= 21, qPrintable(W.Zahl2()->text()));
        FirstFactors.insert(Zahl1);
        QTest::qWait(3); // a new millisecond, a new seed
    }
    // If each start used the same seed, the set would hold a single value.
    QVERIFY(FirstFactors.size() > 3);
}

void MainWindowTest::ActivationReachesTheDrillOnce()
{
    DrillWindow W;
    W.TypeAnswer(QString::number(W.Product()));
    W.PressKey(Qt::Key_Tab);
    // Read after the Tab, which has checked the answer and already drawn a new task.
    const QString Task = W.Zahl1()->text() + "*" + W.Zahl2()->text();
    W.SwitchAwayAndBack();

    // A second run of FormActivate would draw another task here, and the summary below would say 0
    // of 0.
    QCOMPARE(W.Zahl1()->text() + "*" + W.Zahl2()->text(), Task);
    QCOMPARE(QApplication::focusWidget(), W.Beenden());
    // Space presses the focused button, which shows the summary.
    W.PressKey(Qt::Key_Space);
    QCOMPARE(W.PanelText(), QStringLiteral("1 Aufgaben von 1 richtig gelöst")); // counts not cleared
}

void MainWindowTest::ResizingMovesNothing()
{
    DrillWindow W;
    QList<QRect> Before;
    // Direct children only: widgets that a control keeps inside itself are not part of the design.
    const auto Children = W.Window()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* C : Children)
        Before << C->geometry();
    // First smaller than the design's 540 by 244, which leaves EdErgebnis at 368 outside, then
    // larger: controls must neither be squeezed nor follow the edges.
    W.Window()->resize(300, 120);
    W.Window()->resize(900, 700);
    for (qsizetype I = 0; I < Children.size(); ++I)
        QCOMPARE(Children[I]->geometry(), Before[I]);
}

void MainWindowTest::ClosingEndsWithoutSummary()
{
    DrillWindow W;
    // The number is typed but the box is not left, so the window closes on an unchecked answer.
    W.TypeAnswer(QStringLiteral("12"));
    W.Window()->close();
    QVERIFY(Application.Terminated());
    QVERIFY(W.PanelText().isEmpty()); // neither checked nor summed up
    // Of the handlers, only the one behind "Beenden" pauses, so an empty record shows that closing
    // the window did not run it.
    QVERIFY(RecordingSleep::Calls().empty());
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
