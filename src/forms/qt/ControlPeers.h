#pragma once

#include "forms/Toolkit.h"

#include <memory>

class QWidget;

// The window of a control of the given kind, a child of Parent.
std::unique_ptr<ControlPeer> NewControlPeer(ControlKind Kind, ControlEvents& Events, QWidget* Parent);

// The control peer whose widget that is, if it is one.
ControlPeer* PeerOf(const QWidget* Widget);
// The widget of a control peer made here.
QWidget* WidgetOf(const ControlPeer& Peer);
