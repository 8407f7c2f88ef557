#pragma once

#include "Component.h"
#include "FormDescription.h"

#include <functional>
#include <memory>

class QWidget;
class TControl;

using HandlerLookup = std::function<TNotifyEvent(const std::string& Name)>;

// Creates one described control as a child of Parent, with its events wired.
std::unique_ptr<TControl> CreateControl(const ControlDescription& Description, QWidget* Parent,
                                        const HandlerLookup& Handler);
