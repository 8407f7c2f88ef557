#pragma once

#include <QSize>
#include <QWidget>

class TForm;

// The top-level window of a form.
class FormWindow : public QWidget {
public:
    FormWindow(TForm& Owner, QSize OuterSize);

    void SetFirstTabStop(QWidget* Control) { firstTabStop_ = Control; }
    bool Activated() const { return activated_; }

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void FitOuterSize();

    TForm& owner_;
    QSize outerSize_;
    QWidget* firstTabStop_ = nullptr;
    bool activated_ = false;
    bool outerSizeFitted_ = false;
};
