/*
 * Gets window handles through the peers; the casts are unchecked, so peers must be these classes.
 */
#include "Native.h"

#include "ControlPeers.h"
#include "FormPeer.h"
#include "forms/Controls.h"
#include "forms/Form.h"

HWND NativeWindow(const TForm& Form)
{
    return static_cast<FormWindow&>(Form.Peer()).Handle();
}

HWND NativeControl(const TControl& Control)
{
    return static_cast<ControlWindow&>(Control.Peer()).Handle();
}
