/*
 * Declares a form's top-level window, which keeps the designed outer size and the flags that limit
 * activation reports and frame fitting to one time each.
 */
#pragma once

#include <QSize>
#include <QWidget>

#include <functional>

class TForm;

// The top-level window of a form.
class FormWindow : public QWidget {
public:
    FormWindow(TForm& Owner, QSize OuterSize);

    void SetFirstTabStop(QWidget* Control) { firstTabStop_ = Control; }
    void SetAfterFirstPaint(std::function<void()> Action) { afterFirstPaint_ = std::move(Action); }
    bool Activated() const { return activated_; }

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void FitOuterSize();

    TForm& owner_;
    QSize outerSize_;
    QWidget* firstTabStop_ = nullptr;
    // Emptied as it is queued, so it runs once per setting.
    std::function<void()> afterFirstPaint_;
    bool activated_ = false;
    // Once true, later moves and exposes leave the size alone.
    bool outerSizeFitted_ = false;
};
