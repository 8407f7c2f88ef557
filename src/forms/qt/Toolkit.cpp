// Bringing Qt up and down, for the application object.

#include "forms/Toolkit.h"
#include "Accessibility.h"
#include "MessageLoop.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The program reads no command line: the toolkit sees only its name.
int ToolkitArgc = 1;
std::string ToolkitProgramName;
char* ToolkitArgv[] = {nullptr, nullptr};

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
    std::fprintf(stderr, "%s: Keine Bildschirmanzeige verfügbar (%s)\n", TheProgram.Name.c_str(),
                 Reason.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void StartQt()
{
    ToolkitProgramName = TheProgram.Name;
    ToolkitArgv[0] = ToolkitProgramName.data();
    PreviousHandler = qInstallMessageHandler(StartupMessageHandler);
    OwnedToolkit = new QApplication(ToolkitArgc, ToolkitArgv);
    qInstallMessageHandler(PreviousHandler);
    for (const HeldMessage& M : HeldMessages)
        PreviousHandler ? PreviousHandler(M.Type, QMessageLogContext(), M.Text)
                        : qt_message_output(M.Type, QMessageLogContext(), M.Text);
    HeldMessages.clear();
}

} // namespace

void Toolkit::Start()
{
    if (!QCoreApplication::instance())
        StartQt();
    QApplication::setQuitOnLastWindowClosed(false); // the main form decides
    QGuiApplication::setDesktopFileName(QString::fromStdString(TheProgram.DesktopId));
    InstallFormAccessibility();
    InstallInputGate();
}

void Toolkit::Stop()
{
    delete OwnedToolkit;
    OwnedToolkit = nullptr;
}

std::string Toolkit::ExecutablePath()
{
    return QCoreApplication::applicationFilePath().toStdString();
}

std::string Toolkit::ToLower(const std::string& Text)
{
    return QString::fromStdString(Text).toLower().toStdString();
}
