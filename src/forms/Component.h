#pragma once

#include <functional>
#include <string>

class TObject {
public:
    virtual ~TObject() = default;
};

// An event handler receives the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Something with a name, owned by a form.
class TComponent : public TObject {
public:
    explicit TComponent(std::string Name) : name_(std::move(Name)) {}
    const std::string& Name() const { return name_; }

protected:
    void Rename(std::string Name) { name_ = std::move(Name); }

private:
    std::string name_;
};
