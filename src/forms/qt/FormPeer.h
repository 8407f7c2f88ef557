/*
 * Backs a form with a real widget: the form's calls come in through the overrides, while
 * activation and close requests go out through the FormEvents reference, which must outlive the
 * window's use of it.
 */
#pragma once

#include "forms/Toolkit.h"

#include <QSize>
#include <QWidget>

// The top-level window of a form.
class FormWindow : public QWidget, public FormPeer {
public:
    FormWindow(const FormDescription& Description, FormEvents& Events);

    std::unique_ptr<ControlPeer> CreateControl(ControlKind Kind, ControlEvents& Events) override;
    void SetTabOrder(const std::vector<ControlPeer*>& Ordered) override;
    std::string Caption() const override;
    void SetAccessibleDescription(const std::string& Text) override;
    void Show() override;
    void Repaint() override;
    void Close() override { close(); }
    ControlPeer* FocusedControl() const override;

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void FitOuterSize();
    void FirstPainted();

    FormEvents& events_;
    // Frame included; the client area shrinks by the frame once, when its margins are first known.
    QSize outerSize_;
    bool painted_ = false;
    bool outerSizeFitted_ = false;
};
