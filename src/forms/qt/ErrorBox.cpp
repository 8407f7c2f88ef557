#include "ErrorBox.h"

#include "LentLabels.h"
#include "forms/ErrorMessage.h"
#include "forms/Toolkit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

// The box's text is shortened long before a line could leave the screen.
constexpr int MaxTextWidth = 640;
// What the box adds around its text, generously: its margins and the stop icon.
constexpr int BoxChrome = 120;

} // namespace

QString DisplayedMessage(const QString& Message, const QFontMetrics& Metrics, int MaxWidth)
{
    const auto Width
        = [&Metrics](const std::string& Text) { return Metrics.horizontalAdvance(QString::fromStdString(Text)); };
    return QString::fromStdString(FittedInTheMiddle(Message.toStdString(), MaxWidth, Width));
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
    // The message labels the button, so that a screen reader shows it on
    // braille with the button the focus is on; lent before the message is
    // set, which would have a screen reader ask after the label first.
    if (auto* Message = Box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        LendLabel(Ok, Message);
    int MaxWidth = MaxTextWidth;
    if (const QScreen* Screen = PreviousWindow ? PreviousWindow->screen() : QApplication::primaryScreen())
        MaxWidth = qMin(MaxWidth, MaxErrorBoxWidth(Screen->availableGeometry().width()) - BoxChrome);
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
