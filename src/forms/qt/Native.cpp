/*
 * Reaches the Qt widget through an object's peer; the downcast requires a form's peer to be a
 * FormWindow.
 */
#include "Native.h"

#include "ControlPeers.h"
#include "FormPeer.h"
#include "forms/Controls.h"
#include "forms/Form.h"

QWidget* NativeWindow(const TForm& Form)
{
    return static_cast<FormWindow*>(&Form.Peer());
}

QWidget* NativeControl(const TControl& Control)
{
    return WidgetOf(Control.Peer());
}
