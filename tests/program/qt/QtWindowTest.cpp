// What of the drill's window only Qt can tell: fonts, frames and colours,
// the screen, and the press drawn up again.

#include "DrillFacts.h"
#include "DrillWindow.h"
#include "RecordingSleep.h"
#include "forms/qt/Native.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

QWidget* Widget(const TControl* Control)
{
    return NativeControl(*Control);
}

// QRect takes a corner and a size here, not two corners, so Width and Height go in as they are.
QRect Rect(const TRect& R)
{
    return {R.Left, R.Top, R.Width, R.Height};
}

// What of a control the user sees: a label only its inked caption, which
// may start left of where its blanks put the text.
QRect SeenArea(QWidget* Control)
{
    // The cast gives null for whatever is no label, an edit box or a button for instance. Those,
    // and a label drawn with a frame, as the panel is, count with their whole geometry, since
    // their border is seen too.
    auto* Label = qobject_cast<QLabel*>(Control);
    if (!Label || Label->frameShape() != QFrame::NoFrame)
        return Control->geometry();
    const QString Caption = Label->text();
    const QFontMetrics Metrics = Label->fontMetrics();
    // Lead is the number of blanks in front: for "  7" it is 3 - 1 = 2. The pattern is removed
    // from a copy, because remove changes the string it is called on and Caption is still needed.
    const qsizetype Lead = Caption.size() - QString(Caption).remove(QRegularExpression("^ +")).size();
    const int Left = Metrics.horizontalAdvance(Caption.left(Lead));
    // The width leaves out the blanks at both ends, the height stays the control's. With blanks 4
    // pixels wide, a caption "  7" in a label at x = 100 is seen from x = 108.
    return QRect(Control->pos() + QPoint(Left, 0),
                 QSize(Metrics.horizontalAdvance(Caption.trimmed()), Control->height()));
}

} // namespace

class QtWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and before each data row, so no test starts
    // without a Reset.
    void init() { RecordingSleep::Reset(); }

    void WindowAsDesigned();
    void ControlsLookAsDesigned_data();
    void ControlsLookAsDesigned();
    void ControlsNeitherOverlapNorLeaveTheWindow();
    void ResizingMovesNothing();
    void ContextMenuDoesNotCheck();
    void ErrorBoxFitsTheScreenOverItsWindow();
    void SummaryOnScreenDuringThePause();
    void CancelledPressDrawnUp();
    void BoxLeftKeepsNoSelection();
};

void QtWindowTest::WindowAsDesigned()
{
    // A desktop theme whose buttons are lighter than its windows, as many
    // are: the form takes the buttons' face, as designed.
    const QPalette Desktop = QApplication::palette();
    // QCOMPARE and QVERIFY return from the function when they fail. The guard puts the desktop's
    // palette back on that way out too, so the themed colours don't reach the tests that follow.
    const auto Restore = qScopeGuard([&Desktop] { QApplication::setPalette(Desktop); });
    QPalette Themed = Desktop;
    Themed.setColor(QPalette::Button, QColor(0xfc, 0xfc, 0xfc));
    Themed.setColor(QPalette::Window, QColor(0xef, 0xf0, 0xf1));
    // The palette has to be in place before the window is built, so that the form takes its
    // colours from this theme.
    QApplication::setPalette(Themed);
    DrillWindow W;
    QWidget* Window = NativeWindow(W.Form());
    const FormDescription& D = Form1Description();
    // Without a window manager the frame is empty: outer and client coincide.
    QCOMPARE(Window->frameGeometry(), Rect(DrillFacts::OuterGeometry()));
    // QFontInfo tells the font really in use, while font() only repeats what was asked for. A
    // missing family replaced by another would show here and not there.
    QCOMPARE(QFontInfo(Window->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(Window->font().pixelSize(), DrillFacts::Font(D.Name).Pixels);
    // The two theme colours differ, 0xfc against 0xef in red, so a form that kept the ordinary
    // window colour would fail.
    QCOMPARE(Window->palette().color(QPalette::Window), Themed.color(QPalette::Button));
    QVERIFY(Window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(Window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void QtWindowTest::ControlsLookAsDesigned_data()
{
    // The column's name and type must match the QFETCH in ControlsLookAsDesigned, which runs once
    // for each row added here.
    QTest::addColumn<int>("index");
    const auto& Controls = Form1Description().Controls;
    for (std::size_t I = 0; I < Controls.size(); ++I)
        QTest::newRow(Controls[I].Name.c_str()) << int(I);
}

void QtWindowTest::ControlsLookAsDesigned()
{
    QFETCH(int, index);
    // One index picks both the description and the live control, so the form must hold its
    // controls in the order of the description.
    const ControlDescription& D = Form1Description().Controls[std::size_t(index)];
    DrillWindow W;
    QWidget* Control = Widget(W.Form().Controls()[std::size_t(index)].get());
    const DrillFacts::FontFact Font = DrillFacts::Font(D.Name);
    QCOMPARE(QFontInfo(Control->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(Control->font().pixelSize(), Font.Pixels);
    QCOMPARE(Control->font().bold(), Font.Bold);
    // Stays empty for an edit box, which has no caption to fit. The width check at the end then
    // measures an empty text.
    QString Shown;
    switch (D.Kind) {
    case ControlKind::Label:
        QCOMPARE(qobject_cast<QLabel*>(Control)->frameShape(), QFrame::NoFrame);
        Shown = qobject_cast<QLabel*>(Control)->text();
        break;
    case ControlKind::Edit: {
        auto* Edit = qobject_cast<QLineEdit*>(Control);
        QVERIFY(Edit && !Edit->isReadOnly() && Edit->hasFrame());
        break;
    }
    case ControlKind::Button: {
        auto* Button = qobject_cast<QPushButton*>(Control);
        // A push button in a dialog can become the default one just by getting the focus, so both
        // properties are checked.
        QVERIFY(Button && !Button->isDefault() && !Button->autoDefault());
        Shown = Button->text();
        break;
    }
    case ControlKind::Panel: {
        auto* Panel = qobject_cast<QLabel*>(Control);
        QCOMPARE(Panel->frameShape(), QFrame::Panel);
        QCOMPARE(Panel->frameShadow(), QFrame::Raised);
        QCOMPARE(Panel->lineWidth(), 1);
        QCOMPARE(Panel->alignment(), Qt::AlignCenter);
        // The panel is measured with a verdict it isn't showing now, so the check doesn't depend
        // on the task or an answer.
        Shown = QString::fromStdString(DrillFacts::Wrong(273)); // the widest verdict
        break;
    }
    }
    // Every caption fits its control, inked.
    QVERIFY(Control->fontMetrics().boundingRect(Shown).width() <= Control->contentsRect().width());
}

void QtWindowTest::ControlsNeitherOverlapNorLeaveTheWindow()
{
    DrillWindow W;
    QWidget* Window = NativeWindow(W.Form());
    for (const auto& A : W.Form().Controls()) {
        // A control's geometry is relative to its parent and rect() starts at 0,0, so the two can
        // be compared directly. Staying inside is asked of the whole control, blanks included.
        // Only the overlap check goes by what is seen, so a label's blanks may reach under a
        // neighbour.
        QVERIFY2(Window->rect().contains(Widget(A.get())->geometry()), A->Name().c_str());
        for (const auto& B : W.Form().Controls())
            QVERIFY2(A == B || !SeenArea(Widget(A.get())).intersects(SeenArea(Widget(B.get()))),
                     (A->Name() + " overlaps " + B->Name()).c_str());
    }
}

void QtWindowTest::ResizingMovesNothing()
{
    DrillWindow W;
    // Holds copies of the places, taken before the first resize.
    QList<TRect> Before;
    for (const auto& C : W.Form().Controls())
        Before << C->BoundsRect();
    // The places are compared only after the second resize, so a control that followed the
    // window's edges would be found away from its start.
    NativeWindow(W.Form())->resize(300, 120);
    NativeWindow(W.Form())->resize(900, 700);
    for (std::size_t I = 0; I < W.Form().Controls().size(); ++I)
        QVERIFY(W.Form().Controls()[I]->BoundsRect() == Before[qsizetype(I)]);
}

void QtWindowTest::ContextMenuDoesNotCheck()
{
    DrillWindow W;
    // No number, so a check of the answer would bring up an error box. That gives the count of 0
    // below its meaning.
    W.TypeAnswer("abc");
    UserInput::ErrorBoxCloser Boxes;
    bool MenuShown = false;
    // Set before the click, so that it fires with the menu already open. Escape closes the menu
    // without choosing from it. If no popup is up by then, MenuShown stays false and the wait
    // below runs out.
    QTimer::singleShot(50, [&MenuShown] {
        if (QWidget* Menu = QApplication::activePopupWidget()) {
            MenuShown = true;
            QTest::keyClick(Menu, Qt::Key_Escape);
        }
    });
    // Through the window, where Qt turns a right click into a context menu.
    QWidget* Answer = Widget(W.Form().EdErgebnis);
    // The click goes to the native window, which counts from its own corner, so the box's centre
    // is mapped into the window first.
    QTest::mouseClick(Answer->window()->windowHandle(), Qt::RightButton, {},
                      Answer->mapTo(Answer->window(), Answer->rect().center()));
    QTRY_VERIFY(MenuShown);
    // The focus comes back some time after the menu has closed, hence the wait. The error boxes
    // are counted after it, when a check set off by the focus moving would have shown.
    QTRY_VERIFY(W.Form().EdErgebnis->Focused());
    QCOMPARE(Boxes.Count(), 0);
    QCOMPARE(W.PanelText(), std::string());
}

void QtWindowTest::ErrorBoxFitsTheScreenOverItsWindow()
{
    DrillWindow W;
    // The error message quotes what was typed, so ten thousand digits make it far longer than a
    // line on the screen.
    W.PasteAnswer(std::string(10000, '9'));
    QRect BoxGeometry;
    QWidget* Behind = nullptr;
    // The action runs while the box is still up. Its frame and parent are noted here because the
    // box is gone once Press returns.
    UserInput::ErrorBoxCloser Boxes([&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        BoxGeometry = Box->frameGeometry();
        Behind = Box->parentWidget();
    });
    UserInput::Press(UserInput::Key::Tab);
    QCOMPARE(Boxes.Count(), 1);
    QCOMPARE(Behind, NativeWindow(W.Form()));
    QVERIFY(NativeWindow(W.Form())->screen()->availableGeometry().contains(BoxGeometry));
    // The window system gives the activation back in its own time, so this is waited for and not
    // read once.
    QTRY_VERIFY(NativeWindow(W.Form())->isActiveWindow());
}

void QtWindowTest::SummaryOnScreenDuringThePause()
{
    DrillWindow W;
    // One more than the product is certain to be wrong, so the panel holds a verdict before the
    // button is pressed and a stale picture would differ from the summary.
    W.TypeAnswer(std::to_string(W.Product() + 1));
    UserInput::Press(UserInput::Key::Tab);
    QWidget* Window = NativeWindow(W.Form());
    QImage DuringPause;
    bool VisibleDuringPause = false;
    // Takes the picture from the screen, not from the widget: rendering the widget would paint its
    // current caption even if the screen had never been updated. The checks wait until after the
    // press, since a failing QVERIFY in here would leave only the lambda.
    RecordingSleep::SetDuring([&] {
        VisibleDuringPause = Window->isVisible();
        DuringPause = Window->windowHandle()->screen()->grabWindow(Window->winId()).toImage();
    });
    UserInput::Press(UserInput::Key::Space);
    QVERIFY(VisibleDuringPause);
    QVERIFY(!Window->isVisible());
    // What was painted before the pause is the summary, not the verdict.
    QWidget* Panel = Widget(W.Form().PnAnzeige);
    // The window is hidden by now, but the panel can still be rendered into an image and gives the
    // picture the screen should have had.
    QImage Expected(Panel->size(), QImage::Format_ARGB32_Premultiplied);
    Panel->render(&Expected);
    // The grabbed picture starts at the window's corner, so the panel's place is taken relative to
    // the window.
    const QRect PanelArea(Panel->mapTo(Window, QPoint(0, 0)), Panel->size());
    // Images of different formats don't compare equal. Both are brought to one without alpha, so
    // only the colours count.
    QCOMPARE(DuringPause.copy(PanelArea).convertToFormat(QImage::Format_RGB32),
             Expected.convertToFormat(QImage::Format_RGB32));
}

// A press whose focus change failed leaves the button drawn up.
void QtWindowTest::CancelledPressDrawnUp()
{
    DrillWindow W;
    W.TypeAnswer("abc");
    // The mouse button is let go while the error box is up, in the middle of the press that
    // brought the box about.
    UserInput::ErrorBoxCloser Boxes([&W] { UserInput::ReleaseMouse(*W.Form().BtEnde); });
    UserInput::PressMouse(*W.Form().BtEnde);
    QCOMPARE(Boxes.Count(), 1);
    // The focus is waited for first, so that isDown is read once the press has run its course.
    QTRY_VERIFY(W.Form().BtEnde->Focused());
    QVERIFY(!qobject_cast<QPushButton*>(Widget(W.Form().BtEnde))->isDown());
}

// Only the box with the focus shows what typing would replace: the one it
// left lets its selection go, as a Windows edit box hides its own.
void QtWindowTest::BoxLeftKeepsNoSelection()
{
    DrillWindow W;
    auto* Factor = qobject_cast<QLineEdit*>(Widget(W.Form().EdZahl2));
    // A number, so that leaving the answer box brings up no error box to get in the way of the
    // clicks.
    W.TypeAnswer(std::to_string(W.Product()));
    UserInput::Click(*W.Form().EdZahl2);
    // Home and then Shift+End select the whole factor from its start. The check that something is
    // selected keeps the last one from passing for want of a selection.
    UserInput::Press(UserInput::Key::Home);
    UserInput::Press(UserInput::Key::ShiftEnd);
    QVERIFY(Factor->hasSelectedText());
    UserInput::Click(*W.Form().EdZahl1);
    QVERIFY(W.Form().EdZahl1->Focused());
    QVERIFY(!Factor->hasSelectedText());
}

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(QtWindowTest)
#include "QtWindowTest.moc"
