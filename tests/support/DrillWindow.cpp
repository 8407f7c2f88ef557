#include "DrillWindow.h"

#include "forms/Application.h"
#include "mZorbix.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

template <class T>
T* Find(const char* Name)
{
    return Form1->Handle()->findChild<T*>(QString::fromLatin1(Name));
}

} // namespace

DrillWindow::DrillWindow()
{
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.ShowMainForm();
    QTRY_VERIFY_WITH_TIMEOUT(Answer()->hasFocus(), 5000);
    QTRY_VERIFY(!Zahl1()->text().isEmpty());
}

DrillWindow::~DrillWindow()
{
    Application.FreeForms();
}

QWidget* DrillWindow::Window() const
{
    return Form1->Handle();
}
QLineEdit* DrillWindow::Zahl1() const
{
    return Find<QLineEdit>("EdZahl1");
}
QLineEdit* DrillWindow::Zahl2() const
{
    return Find<QLineEdit>("EdZahl2");
}
QLineEdit* DrillWindow::Answer() const
{
    return Find<QLineEdit>("EdErgebnis");
}
QPushButton* DrillWindow::Beenden() const
{
    return Find<QPushButton>("BtEnde");
}
QLabel* DrillWindow::Panel() const
{
    return Find<QLabel>("PnAnzeige");
}

int DrillWindow::Product() const
{
    return Zahl1()->text().toInt() * Zahl2()->text().toInt();
}

QString DrillWindow::PanelText() const
{
    return Panel()->text();
}

void DrillWindow::TypeAnswer(const QString& Text)
{
    if (!Answer()->hasFocus())
        PressKey(Qt::Key_Tab);
    QVERIFY(Answer()->hasFocus());
    QTest::keyClick(Answer(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Answer(), Qt::Key_Delete);
    QTest::keyClicks(Answer(), Text);
}

void DrillWindow::PressKey(int Key, Qt::KeyboardModifiers Modifiers)
{
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Key), Modifiers);
}

void DrillWindow::Click(QWidget* Control)
{
    QTest::mouseClick(Control, Qt::LeftButton, {}, Control->rect().center());
}

void DrillWindow::SwitchAwayAndBack()
{
    QWidget Other;
    Other.show();
    Other.activateWindow();
    QTRY_VERIFY(Other.isActiveWindow());
    Window()->activateWindow();
    QTRY_VERIFY(Window()->isActiveWindow());
}

ErrorBoxCloser::ErrorBoxCloser(std::function<void(QMessageBox*)> Before) : before_(std::move(Before))
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(10);
}

void ErrorBoxCloser::Poll()
{
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!Box || !Box->isVisible())
        return;
    ++count_;
    QStringList Buttons;
    for (QAbstractButton* Button : Box->buttons())
        Buttons << (Button->icon().isNull() ? Button->text() : QStringLiteral("<icon>"));
    last_ = {Box->windowTitle(), Box->text(), Box->icon(), Buttons, Box->parentWidget(), true};
    if (before_)
        before_(Box);
    QTest::keyClick(Box, Qt::Key_Enter);
}
