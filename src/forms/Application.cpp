#include "Application.h"

#include "Accessibility.h"
#include "ApplicationTitle.h"
#include "ErrorBox.h"
#include "ErrorMessage.h"
#include "Fonts.h"
#include "Form.h"
#include "InputGate.h"
#include "runtime/Exceptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

TApplication Application;

namespace {

// The program reads no command line: the toolkit sees only a name.
int ToolkitArgc = 1;
char ToolkitProgramName[] = "pZorbix";
char* ToolkitArgv[] = {ToolkitProgramName, nullptr};

QApplication* OwnedToolkit = nullptr;

// While the toolkit starts, its complaints are held back: if it cannot
// start, one line says why instead of an abort; otherwise they go out.
struct HeldMessage {
    QtMsgType Type;
    QString Text;
};
QList<HeldMessage> HeldMessages;
QtMessageHandler PreviousHandler = nullptr;

void StartupMessageHandler(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    if (Type != QtFatalMsg) {
        HeldMessages.append({Type, Text});
        return;
    }
    // The first complaint names the cause; the later ones its consequences.
    const QString Reason = (HeldMessages.isEmpty() ? Text.section(u'\n', 0, 0) : HeldMessages.first().Text).trimmed();
    std::fprintf(stderr, "pZorbix: Keine Bildschirmanzeige verfügbar (%s)\n",
                 Reason.toLocal8Bit().constData());
    std::fflush(stderr);
    (void)Context;
    std::_Exit(EXIT_FAILURE);
}

void StartToolkit()
{
    PreviousHandler = qInstallMessageHandler(StartupMessageHandler);
    OwnedToolkit = new QApplication(ToolkitArgc, ToolkitArgv);
    qInstallMessageHandler(PreviousHandler);
    for (const HeldMessage& M : HeldMessages)
        PreviousHandler ? PreviousHandler(M.Type, QMessageLogContext(), M.Text)
                        : qt_message_output(M.Type, QMessageLogContext(), M.Text);
    HeldMessages.clear();
}

// The icon is a resource of the program, in as many sizes as it brings.
QIcon ProgramIcon()
{
    QIcon Icon;
    const QDir Icons(QStringLiteral(":/application/icons"));
    for (const QString& File : Icons.entryList(QDir::Files))
        Icon.addFile(Icons.filePath(File));
    return Icon;
}

} // namespace

TApplication::TApplication() = default;

TApplication::~TApplication()
{
    // Forms still alive here outlived the toolkit; their widgets cannot be
    // freed any more, and the process is ending anyway.
    for (OwnedForm& F : forms_)
        (void)F.Form.release();
}

void TApplication::Initialize()
{
    if (!QCoreApplication::instance()) {
        StartToolkit();
        ownsToolkit_ = true;
    }
    QApplication::setQuitOnLastWindowClosed(false); // the main form decides
    // Controls and dialogs default to the class library's font. It also spares
    // loading the desktop's font, which an edit box would use for its empty
    // text before it takes its own.
    QApplication::setFont(DefaultFont());
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORBIX_DESKTOP_ID));
    InstallFormAccessibility();
    if (!gate_) {
        gate_ = std::make_unique<InputGate>();
        qApp->installEventFilter(gate_.get());
    }
}

void TApplication::Adopt(std::unique_ptr<TForm> Form, std::function<void()> ClearReference)
{
    forms_.push_back({std::move(Form), std::move(ClearReference)});
}

TForm* TApplication::MainForm() const
{
    return forms_.empty() ? nullptr : forms_.front().Form.get();
}

void TApplication::ShowMainForm()
{
    terminated_ = false;
    gate_->Open();
    if (TForm* Main = MainForm()) {
        // Decoding the icon would delay the first frame; it follows it.
        Main->AfterFirstPaint([] { QApplication::setWindowIcon(ProgramIcon()); });
        Main->Show();
    }
}

void TApplication::Run()
{
    if (!MainForm())
        return;
    ShowMainForm();
    running_ = true;
    if (!terminated_)
        QApplication::exec();
    running_ = false;
    FreeForms();
    if (ownsToolkit_) {
        delete OwnedToolkit;
        OwnedToolkit = nullptr;
        ownsToolkit_ = false;
    }
}

void TApplication::FreeForms()
{
    while (!forms_.empty()) {
        OwnedForm Last = std::move(forms_.back());
        forms_.pop_back();
        Last.Form.reset();
        Last.ClearReference();
    }
}

std::string TApplication::Title() const
{
    return TitleFromExecutablePath(QCoreApplication::applicationFilePath()).toStdString();
}

void TApplication::Dispatch(const TNotifyEvent& Handler, TObject* Sender, Trigger Cause)
{
    if (!Handler)
        return;
    try {
        Handler(Sender);
    } catch (const std::exception& E) {
        HandleException(E, Cause);
    } catch (...) {
        HandleException(Exception("Unbekannter Fehler"), Cause);
    }
}

void TApplication::HandleException(const std::exception& E, Trigger Cause)
{
    CancelMode();
    if (!dynamic_cast<const EAbort*>(&E))
        ShowException(E);
    // Qt hands out the focus before the press that moved it; the press
    // is still to come and would leave its button drawn down.
    if (Cause == Trigger::MousePress)
        gate_->AbandonPendingPress();
}

void TApplication::CancelMode()
{
    if (QWidget* Grabber = QWidget::mouseGrabber()) {
        if (auto* Button = qobject_cast<QAbstractButton*>(Grabber))
            Button->setDown(false);
        Grabber->releaseMouse();
    }
}

void TApplication::ShowException(const std::exception& E)
{
    ShowErrorBox(QString::fromStdString(Title()), QString::fromStdString(MessageWithFullStop(E.what())));
}

void TApplication::FormClosed(const TForm* Form)
{
    if (Form == MainForm())
        Terminate();
}

void TApplication::Terminate()
{
    terminated_ = true;
    gate_->BlockAll();
    if (running_)
        QCoreApplication::exit(0);
}
