#pragma once

#include "Component.h"
#include "Controls.h"
#include "FormDescription.h"
#include "LabelRelations.h"
#include "runtime/Exceptions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Binds a control named in a description to a field of the form class.
struct PublishedField {
    std::string Name;
    std::function<bool(TComponent*)> Assign; // false: the control is of another class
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
class TForm : public TComponent, private FormEvents {
public:
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    std::string Caption() const;
    // Invalidates the whole window and paints it on screen before returning.
    void Refresh();
    // Asks the form to close; closing the main form ends the program.
    void Close();
    // Shows the window and activates it; the first tab stop takes the focus.
    void Show();

    TNotifyEvent OnActivate; // the first activation of the window only

    // The control that has the focus while the form is active, if any.
    TControl* ActiveControl() const;
    // The form's controls in creation order.
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
    // The control whose window that is, if it is one of this form's.
    TControl* ControlOf(const ControlPeer* Peer) const;
    TControl* FindControl(const std::string& Name) const;
    // What a control shows changed: the names it gives others follow.
    void ControlTextChanged(const TControl& Changed);
    // The user moved on from the first control: the window's description
    // has been heard, and is not said again when the window comes back.
    void FocusMovedWithin();

    // The window system's side of the form, for its implementation.
    FormPeer& Peer() const { return *peer_; }

protected:
    TForm();
    // Creates the window and its controls, binds them to the fields, wires
    // the named handlers to the methods; throws EFormError for a name that
    // has no field or method, or a field of another class.
    void Load(const FormDescription& Description, const std::vector<PublishedField>& Fields,
              const std::vector<PublishedMethod>& Methods);

private:
    void Activated() override;
    bool CloseRequested() override;

    std::unique_ptr<FormPeer> peer_;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::unique_ptr<LabelRelations> labels_; // once every control is there
    TControl* firstTabStop_ = nullptr;
    bool described_ = false;
    bool activated_ = false;
};

// A form description that does not fit its form class.
class EFormError : public Exception {
public:
    using Exception::Exception;
};
