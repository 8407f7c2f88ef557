#include "ErrorBox.h"

#include "forms/ErrorMessage.h"
#include "forms/Toolkit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

// The box's text is shortened long before a line could leave the screen.
constexpr int MaxTextWidth = 640;

qsizetype AvoidSplittingPair(const QString& Text, qsizetype Index)
{
    if (Index > 0 && Index < Text.size() && Text.at(Index).isLowSurrogate())
        return Index - 1;
    return Index;
}

} // namespace

QString DisplayedMessage(const QString& Message, const QFontMetrics& Metrics, int MaxWidth)
{
    if (Metrics.horizontalAdvance(Message) <= MaxWidth)
        return Message;
    // The end of a message says what went wrong: keep it whole, cut before it.
    const auto Kept = static_cast<qsizetype>(KeptTailCharacters);
    const qsizetype TailStart = AvoidSplittingPair(Message, qMax<qsizetype>(Message.size() - Kept, 0));
    const QString Tail = Message.mid(TailStart);
    const int TailWidth = Metrics.horizontalAdvance(Tail) + Metrics.averageCharWidth();
    if (TailWidth > MaxWidth * 3 / 4)
        return Metrics.elidedText(Message, Qt::ElideMiddle, MaxWidth);
    return Metrics.elidedText(Message.left(TailStart), Qt::ElideRight, MaxWidth - TailWidth) + Tail;
}

void Toolkit::ShowErrorBox(const std::string& Caption, const std::string& Text)
{
    QPointer<QWidget> PreviousWindow = QApplication::activeWindow();
    QPointer<QWidget> PreviousFocus = QApplication::focusWidget();

    QMessageBox Box(QMessageBox::Critical, QString::fromStdString(Caption), QString(), QMessageBox::NoButton,
                    PreviousWindow);
    Box.setTextFormat(Qt::PlainText); // the message may quote anything the user typed
    // A plain button: a standard one would carry the style's icon, and Qt
    // caches a new copy of it for every box.
    QPushButton* Ok = Box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    int MaxWidth = MaxTextWidth;
    if (const QScreen* Screen = PreviousWindow ? PreviousWindow->screen() : QApplication::primaryScreen())
        MaxWidth = qMin(MaxWidth, Screen->availableGeometry().width() * 3 / 4);
    Box.setText(DisplayedMessage(QString::fromStdString(Text), QFontMetrics(Box.font()), MaxWidth));
    Box.setDefaultButton(Ok);
    Box.exec();

    // Without a window manager nobody gives the activation back.
    if (PreviousWindow) {
        PreviousWindow->activateWindow();
        if (PreviousFocus && PreviousFocus->window() == PreviousWindow)
            PreviousFocus->setFocus(Qt::ActiveWindowFocusReason);
    }
}
