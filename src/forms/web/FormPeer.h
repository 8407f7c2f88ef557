#pragma once

#include "forms/Toolkit.h"

#include <vector>

class ControlWindow;

// The top-level window of a form: a frame with a title bar and a close
// box on the page, the controls in its client area.
class FormWindow : public FormPeer {
public:
    FormWindow(const FormDescription& Description, FormEvents& Events);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    std::unique_ptr<ControlPeer> CreateControl(ControlKind Kind, ControlEvents& Events) override;
    void SetTabOrder(const std::vector<ControlPeer*>& Ordered) override;
    std::string Caption() const override { return caption_; }
    void SetAccessibleDescription(const std::string& Text) override;
    void Show() override;
    void Repaint() override;
    void Close() override;
    ControlPeer* FocusedControl() const override;

    int Element() const { return element_; }
    int Client() const { return client_; }
    const FontDescription& Font() const { return font_; }

    void CloseRequested();

private:
    FormEvents& events_;
    std::string caption_;
    FontDescription font_;
    int element_;
    int client_;
};

// The form whose frame that is, if it is one made here.
FormWindow* FormOf(int Element);
