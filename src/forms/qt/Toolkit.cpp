// Bringing Qt up and down, for the application object.

#include "Accessibility.h"
#include "Fonts.h"
#include "InputGate.h"
#include "forms/Platform.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// The program reads no command line: the toolkit sees only a name.
int ToolkitArgc = 1;
char ToolkitProgramName[] = "pZorbix";
char* ToolkitArgv[] = {ToolkitProgramName, nullptr};

// The one owner of the toolkit object; empty where someone else (a test
// runner) brought Qt up first. Freed by Stop, never by the exit handlers,
// which run after Qt's own statics are gone.
QApplication* OwnedToolkit = nullptr;

// While the toolkit starts, its complaints are held back: if it cannot
// start, one line says why instead of an abort; otherwise they go out.
struct HeldMessage {
    QtMsgType Type;
    QString Text;
};
QList<HeldMessage> HeldMessages;
QtMessageHandler PreviousHandler = nullptr;

void StartupMessageHandler(QtMsgType Type, const QMessageLogContext& /*Context*/, const QString& Text)
{
    if (Type != QtFatalMsg) {
        HeldMessages.append({Type, Text});
        return;
    }
    // The first complaint names the cause; the later ones its consequences.
    const QString Reason = (HeldMessages.isEmpty() ? Text.section(u'\n', 0, 0) : HeldMessages.first().Text).trimmed();
    std::fprintf(stderr, "pZorbix: Keine Bildschirmanzeige verfügbar (%s)\n", Reason.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void StartQt()
{
    PreviousHandler = qInstallMessageHandler(StartupMessageHandler);
    OwnedToolkit = new QApplication(ToolkitArgc, ToolkitArgv);
    qInstallMessageHandler(PreviousHandler);
    for (const HeldMessage& M : HeldMessages)
        PreviousHandler ? PreviousHandler(M.Type, QMessageLogContext(), M.Text)
                        : qt_message_output(M.Type, QMessageLogContext(), M.Text);
    HeldMessages.clear();
}

} // namespace

void Platform::Start()
{
    if (!QCoreApplication::instance())
        StartQt();
    QApplication::setQuitOnLastWindowClosed(false); // the main form decides
    // Controls and dialogs default to the class library's font. It also spares
    // loading the desktop's font, which an edit box would use for its empty
    // text before it takes its own.
    QApplication::setFont(DefaultFont());
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORBIX_DESKTOP_ID));
    InstallFormAccessibility();
    InstallInputGate();
}

void Platform::Stop()
{
    delete OwnedToolkit;
    OwnedToolkit = nullptr;
}
