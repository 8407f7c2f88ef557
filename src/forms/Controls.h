#pragma once

#include "Component.h"

#include <string>

class QWidget;

// A control of a form; its window lives on the toolkit side.
class TControl : public TComponent {
public:
    QWidget* Widget() const { return widget_; }

protected:
    TControl(std::string Name, QWidget* Widget) : TComponent(std::move(Name)), widget_(Widget) {}

private:
    QWidget* widget_;
};

class TEdit : public TControl {
public:
    TEdit(std::string Name, QWidget* Parent);
    std::string Text() const;
    void SetText(const std::string& Value);

    TNotifyEvent OnExit; // the focus moved from here to another control of the form
};

class TLabel : public TControl {
public:
    TLabel(std::string Name, QWidget* Parent);
    std::string Caption() const;
    void SetCaption(const std::string& Value);
};

class TButton : public TControl {
public:
    TButton(std::string Name, QWidget* Parent);
    std::string Caption() const;
    void SetCaption(const std::string& Value);

    TNotifyEvent OnClick;
};

class TPanel : public TControl {
public:
    TPanel(std::string Name, QWidget* Parent);
    std::string Caption() const;
    void SetCaption(const std::string& Value);
};
