#include "ErrorBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

// The box's text is shortened long before a line could leave the screen.
constexpr int MaxTextWidth = 640;
// Beyond this many characters the middle cannot show anyway; cutting it
// first keeps the measuring cheap for a pasted novel.
constexpr qsizetype MaxMeasuredLength = 4000;
constexpr qsizetype KeptTailLength = 40;

qsizetype AvoidSplittingPair(const QString& Text, qsizetype Index)
{
    if (Index > 0 && Index < Text.size() && Text.at(Index).isLowSurrogate())
        return Index - 1;
    return Index;
}

} // namespace

QString DisplayedMessage(const QString& Message, const QFontMetrics& Metrics, int MaxWidth)
{
    QString Shown = Message;
    if (Shown.size() > MaxMeasuredLength) {
        const qsizetype Half = MaxMeasuredLength / 2;
        const qsizetype HeadEnd = AvoidSplittingPair(Shown, Half);
        const qsizetype TailStart = AvoidSplittingPair(Shown, Shown.size() - Half);
        Shown = Shown.left(HeadEnd) + QChar(u'\u2026') + Shown.mid(TailStart);
    }
    // Qt takes a paragraph's direction from its first strong character.
    if (Shown.isRightToLeft())
        Shown.prepend(QChar(u'\u200E'));
    if (Metrics.horizontalAdvance(Shown) <= MaxWidth)
        return Shown;
    // The end of a message says what went wrong: keep it whole, cut before it.
    const qsizetype TailStart = AvoidSplittingPair(Shown, qMax<qsizetype>(Shown.size() - KeptTailLength, 0));
    const QString Tail = Shown.mid(TailStart);
    const int TailWidth = Metrics.horizontalAdvance(Tail) + Metrics.averageCharWidth();
    if (TailWidth > MaxWidth * 3 / 4)
        return Metrics.elidedText(Shown, Qt::ElideMiddle, MaxWidth);
    return Metrics.elidedText(Shown.left(TailStart), Qt::ElideRight, MaxWidth - TailWidth) + Tail;
}

void ShowErrorBox(const QString& Caption, const QString& Message)
{
    QPointer<QWidget> PreviousWindow = QApplication::activeWindow();
    QPointer<QWidget> PreviousFocus = QApplication::focusWidget();

    QMessageBox Box(QMessageBox::Critical, Caption, QString(), QMessageBox::NoButton, PreviousWindow);
    Box.setTextFormat(Qt::PlainText); // the message may quote anything the user typed
    // A plain button: a standard one would carry the style's icon, and Qt
    // caches a new copy of it for every box.
    QPushButton* Ok = Box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    int MaxWidth = MaxTextWidth;
    if (const QScreen* Screen = PreviousWindow ? PreviousWindow->screen() : QApplication::primaryScreen())
        MaxWidth = qMin(MaxWidth, Screen->availableGeometry().width() * 3 / 4);
    Box.setText(DisplayedMessage(Message, QFontMetrics(Box.font()), MaxWidth));
    Box.setDefaultButton(Ok);
    Box.exec();

    // Without a window manager nobody gives the activation back.
    if (PreviousWindow) {
        PreviousWindow->activateWindow();
        if (PreviousFocus && PreviousFocus->window() == PreviousWindow)
            PreviousFocus->setFocus(Qt::ActiveWindowFocusReason);
    }
}
