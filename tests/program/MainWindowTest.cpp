#include "DrillFacts.h"
#include "DrillWindow.h"
#include "RecordingSleep.h"
#include "forms/Application.h"
#include "mZorbix.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { RecordingSleep::Reset(); }

    void WindowAsDesigned();
    void ControlsAsDesigned_data();
    void ControlsAsDesigned();
    void WhatTheUserReads();
    void ControlsNeitherOverlapNorLeaveTheWindow();
    void TabChainFollowsTheDescription();
    void StartState();
    void TabMovesOnlyBetweenAnswerAndButton();
    void TabIntoAnswerSelectsItsText();
    void ClickFocusesFactorBox();
    void FirstTaskRange();
    void ActivationReachesTheDrillOnce();
    void ResizingMovesNothing();
    void ClosingEndsWithoutSummary();
};

namespace {

const ControlDescription& Described(const QString& Name)
{
    const auto& Controls = Form1Description().Controls;
    return *std::find_if(Controls.begin(), Controls.end(),
                         [&Name](const ControlDescription& D) { return D.Name == Name.toStdString(); });
}

int PixelSize(const FontDescription& Font)
{
    return -Font.Height;
}

// What of a control the user sees: a label only its inked caption, which
// may start left of where its blanks put the text.
QRect SeenArea(QWidget* Control)
{
    auto* Label = qobject_cast<QLabel*>(Control);
    if (!Label || Label->frameShape() != QFrame::NoFrame)
        return Control->geometry();
    const QString Caption = Label->text();
    const QFontMetrics Metrics = Label->fontMetrics();
    const qsizetype Lead = Caption.size() - QString(Caption).remove(QRegularExpression("^ +")).size();
    const int Left = Metrics.horizontalAdvance(Caption.left(Lead));
    return QRect(Control->pos() + QPoint(Left, 0),
                 QSize(Metrics.horizontalAdvance(Caption.trimmed()), Control->height()));
}

} // namespace

void MainWindowTest::WindowAsDesigned()
{
    DrillWindow W;
    QWidget* Window = W.Window();
    const FormDescription& D = Form1Description();
    QCOMPARE(Window->windowTitle(), DrillFacts::Caption());
    // Without a window manager the frame is empty: outer and client coincide.
    QCOMPARE(Window->frameGeometry(), DrillFacts::OuterGeometry());
    QCOMPARE(Window->frameGeometry(), QRect(D.Left, D.Top, D.Width, D.Height));
    QCOMPARE(QFontInfo(Window->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(Window->font().pixelSize(), PixelSize(D.Font));
    QCOMPARE(Window->palette().color(QPalette::Window), Window->palette().color(QPalette::Button));
    QVERIFY(Window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(Window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void MainWindowTest::ControlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    for (const ControlDescription& D : Form1Description().Controls)
        QTest::newRow(D.Name.c_str()) << QString::fromStdString(D.Name);
}

void MainWindowTest::ControlsAsDesigned()
{
    QFETCH(QString, name);
    const ControlDescription& D = Described(name);
    DrillWindow W;
    auto* Control = W.Window()->findChild<QWidget*>(name);
    QVERIFY(Control);

    const Qt::FocusPolicy Focus = !TakesFocus(D.Kind) ? Qt::NoFocus : D.TabStop ? Qt::StrongFocus : Qt::ClickFocus;
    QCOMPARE(Control->focusPolicy(), Focus);
    const FontDescription& Font = D.Font ? *D.Font : Form1Description().Font;
    QCOMPARE(QFontInfo(Control->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(Control->font().pixelSize(), PixelSize(Font));
    QCOMPARE(Control->font().bold(), Font.Bold);
    QCOMPARE(Control->accessibleName(), QString::fromStdString(D.AccessibleName));

    const QRect Designed(D.Left, D.Top, D.Width, D.Height);
    QString Shown;
    switch (D.Kind) {
    case ControlKind::Label: {
        auto* Label = qobject_cast<QLabel*>(Control);
        QVERIFY(Label && Label->frameShape() == QFrame::NoFrame);
        Shown = Label->text();
        // A label sizes itself to its caption from its designed place.
        QCOMPARE(Control->pos(), Designed.topLeft());
        QCOMPARE(Control->size(), Control->sizeHint());
        QVERIFY(Control->width() <= Designed.width() + 2);
        break;
    }
    case ControlKind::Edit: {
        QCOMPARE(Control->geometry(), Designed);
        auto* Edit = qobject_cast<QLineEdit*>(Control);
        QVERIFY(Edit && !Edit->isReadOnly() && Edit->hasFrame());
        QVERIFY(Edit->maxLength() >= 100000);
        if (name == "EdErgebnis")
            Shown = Edit->text(); // the factor boxes already show the first task
        break;
    }
    case ControlKind::Button: {
        QCOMPARE(Control->geometry(), Designed);
        auto* Button = qobject_cast<QPushButton*>(Control);
        QVERIFY(Button && !Button->isDefault() && !Button->autoDefault());
        Shown = Button->text();
        break;
    }
    case ControlKind::Panel: {
        QCOMPARE(Control->geometry(), Designed);
        auto* Panel = qobject_cast<QLabel*>(Control);
        QVERIFY(Panel);
        QCOMPARE(Panel->frameShape(), QFrame::Panel);
        QCOMPARE(Panel->frameShadow(), QFrame::Raised);
        QCOMPARE(Panel->lineWidth(), 1);
        QCOMPARE(Panel->alignment(), Qt::AlignCenter);
        Shown = Panel->text();
        break;
    }
    }
    if (D.Kind != ControlKind::Edit || name == "EdErgebnis")
        QCOMPARE(Shown, QString::fromStdString(D.Caption));
    // Every caption fits its control.
    QVERIFY(Control->fontMetrics().horizontalAdvance(Shown) <= Control->contentsRect().width());
}

void MainWindowTest::WhatTheUserReads()
{
    DrillWindow W;
    QCOMPARE(W.Window()->findChild<QLabel*>("LbErklaerung")->text(), DrillFacts::Explanation());
    QCOMPARE(W.Beenden()->text(), DrillFacts::ButtonCaption());
    QCOMPARE(W.Panel()->geometry(), DrillFacts::PanelGeometry());
}

void MainWindowTest::ControlsNeitherOverlapNorLeaveTheWindow()
{
    DrillWindow W;
    const auto Controls = W.Window()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(Controls.size(), qsizetype(Form1Description().Controls.size()));
    for (QWidget* A : Controls) {
        QVERIFY2(W.Window()->rect().contains(A->geometry()), qPrintable(A->objectName()));
        for (QWidget* B : Controls)
            QVERIFY2(A == B || !SeenArea(A).intersects(SeenArea(B)),
                     qPrintable(A->objectName() + " overlaps " + B->objectName()));
    }
}

// The tab chain is the tab stops, in the order the description gives them.
void MainWindowTest::TabChainFollowsTheDescription()
{
    std::vector<ControlDescription> Stops;
    for (const ControlDescription& D : Form1Description().Controls)
        if (D.TabStop && TakesFocus(D.Kind))
            Stops.push_back(D);
    std::stable_sort(Stops.begin(), Stops.end(), [](const auto& A, const auto& B) { return A.TabOrder < B.TabOrder; });

    DrillWindow W;
    W.TypeAnswer(QString::number(W.Product()));
    for (std::size_t Step = 0; Step <= Stops.size(); ++Step) {
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromStdString(Stops[Step % Stops.size()].Name));
        W.PressKey(Qt::Key_Tab);
    }
}

void MainWindowTest::StartState()
{
    DrillWindow W;
    QVERIFY(W.Answer()->hasFocus());
    QVERIFY(W.Answer()->text().isEmpty());
    QVERIFY(W.PanelText().isEmpty());
    bool Number1 = false, Number2 = false;
    W.Zahl1()->text().toInt(&Number1);
    W.Zahl2()->text().toInt(&Number2);
    QVERIFY(Number1 && Number2);
}

void MainWindowTest::TabMovesOnlyBetweenAnswerAndButton()
{
    DrillWindow W;
    W.TypeAnswer(QString::number(W.Product()));
    const QList<QPair<Qt::KeyboardModifiers, QWidget*>> Steps = {{Qt::NoModifier, W.Beenden()},
                                                                 {Qt::NoModifier, W.Answer()},
                                                                 {Qt::ShiftModifier, W.Beenden()},
                                                                 {Qt::ShiftModifier, W.Answer()}};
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
    W.PressKey(Qt::Key_Tab);
    QCOMPARE(W.Answer()->selectedText(), QStringLiteral("56"));
    // Typing now replaces the old answer.
    QTest::keyClicks(W.Answer(), QStringLiteral("7"));
    QCOMPARE(W.Answer()->text(), QStringLiteral("7"));
}

void MainWindowTest::ClickFocusesFactorBox()
{
    DrillWindow W;
    W.TypeAnswer(QString::number(W.Product()));
    W.Click(W.Zahl2());
    QCOMPARE(QApplication::focusWidget(), W.Zahl2());
    // The factor boxes take typing, and the drill ignores it.
    QTest::keyClicks(W.Zahl2(), QStringLiteral("99"));
    W.Click(W.Zahl1());
    QCOMPARE(QApplication::focusWidget(), W.Zahl1());
    QCOMPARE(W.PanelText(), DrillFacts::Right());
}

// Each start seeds from the clock; over many starts a first factor of
// 14 to 16 would show if the first task used the later range.
void MainWindowTest::FirstTaskRange()
{
    QSet<int> FirstFactors;
    for (int Start = 0; Start < 60; ++Start) {
        DrillWindow W;
        const int Zahl1 = W.Zahl1()->text().toInt();
        const int Zahl2 = W.Zahl2()->text().toInt();
        QVERIFY2(Zahl1 >= 2 && Zahl1 <= 13, qPrintable(W.Zahl1()->text()));
        QVERIFY2(Zahl2 >= 2 && Zahl2 <= 21, qPrintable(W.Zahl2()->text()));
        FirstFactors.insert(Zahl1);
        QTest::qWait(3); // a new millisecond, a new seed
    }
    QVERIFY(FirstFactors.size() > 3);
}

void MainWindowTest::ActivationReachesTheDrillOnce()
{
    DrillWindow W;
    W.TypeAnswer(QString::number(W.Product()));
    W.PressKey(Qt::Key_Tab);
    const QString Task = W.Zahl1()->text() + "*" + W.Zahl2()->text();
    W.SwitchAwayAndBack();

    QCOMPARE(W.Zahl1()->text() + "*" + W.Zahl2()->text(), Task);
    QCOMPARE(QApplication::focusWidget(), W.Beenden());
    W.PressKey(Qt::Key_Space);
    QCOMPARE(W.PanelText(), DrillFacts::Summary(1, 1)); // counts not cleared
}

void MainWindowTest::ResizingMovesNothing()
{
    DrillWindow W;
    QList<QRect> Before;
    const auto Children = W.Window()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* C : Children)
        Before << C->geometry();
    W.Window()->resize(300, 120);
    W.Window()->resize(900, 700);
    for (qsizetype I = 0; I < Children.size(); ++I)
        QCOMPARE(Children[I]->geometry(), Before[I]);
}

void MainWindowTest::ClosingEndsWithoutSummary()
{
    DrillWindow W;
    W.TypeAnswer(QStringLiteral("12"));
    W.Window()->close();
    QVERIFY(Application.Terminated());
    QVERIFY(W.PanelText().isEmpty()); // neither checked nor summed up
    QVERIFY(RecordingSleep::Calls().empty());
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
