#pragma once

#include "Component.h"
#include "FormDescription.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class FormWindow;
class TControl;

// Binds a control named in a description to a field of the form class.
struct PublishedField {
    std::string Name;
    std::function<bool(TComponent*)> Assign;
};

template <class T>
PublishedField Field(std::string Name, T*& Target)
{
    return {std::move(Name), [&Target](TComponent* C) {
                Target = dynamic_cast<T*>(C);
                return Target != nullptr;
            }};
}

// Binds a handler named in a description to a method of the form class.
struct PublishedMethod {
    std::string Name;
    TNotifyEvent Handler;
};

template <class F>
PublishedMethod Method(std::string Name, F* Form, void (F::*Handler)(TObject*))
{
    return {std::move(Name), [Form, Handler](TObject* Sender) { (Form->*Handler)(Sender); }};
}

// A top-level window made of controls, loaded from its description.
class TForm : public TComponent {
public:
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    std::string Caption() const;
    // Invalidates the whole window and paints it on screen before returning.
    void Refresh();
    // Asks the form to close; closing the main form ends the program.
    void Close();

    TNotifyEvent OnActivate; // the first activation of the window only

    QWidget* Widget() const;
    void Show();
    // Runs once, from the event loop, after the window was first painted.
    void AfterFirstPaint(std::function<void()> Action);

protected:
    TForm();
    void Load(const FormDescription& Description, const std::vector<PublishedField>& Fields,
              const std::vector<PublishedMethod>& Methods);

private:
    std::unique_ptr<FormWindow> window_;
    std::vector<std::unique_ptr<TControl>> controls_;
};
