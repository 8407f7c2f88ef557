/*
 * Turns the Qt events of a form's window into the first focus, the size fitting, a deferred icon
 * and calls to the application object.
 */
#pragma once

#include <QSize>
#include <QWidget>

class TForm;

// The top-level window of a form.
class FormWindow : public QWidget {
    Q_OBJECT

public:
    FormWindow(TForm& Owner, QSize OuterSize);

    void SetFirstTabStop(QWidget* Control) { firstTabStop_ = Control; }

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void GiveFirstFocus();
    void FitOuterSize();
    void FirstPainted();
    void Activated();

    TForm& owner_;
    QSize outerSize_;
    // While this is null, GiveFirstFocus leaves the focus alone.
    QWidget* firstTabStop_ = nullptr;
    bool painted_ = false;
    bool activated_ = false;
    bool outerSizeFitted_ = false;
};
