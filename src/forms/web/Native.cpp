/*
 * Reaches the element id behind a form or control by an unchecked cast of its peer.
 */
#include "Native.h"

#include "ControlPeers.h"
#include "FormPeer.h"
#include "forms/Controls.h"
#include "forms/Form.h"

int NativeWindow(const TForm& Form)
{
    return static_cast<FormWindow&>(Form.Peer()).Element();
}

int NativeControl(const TControl& Control)
{
    return static_cast<ControlWindow&>(Control.Peer()).Element();
}
