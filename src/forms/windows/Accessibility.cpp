/*
 * Annotates windows for screen readers through one COM service object that the functions here
 * share. Start must come first and Stop last, on the same thread, since COM is entered and left
 * per thread. Without the service the setters return quietly, while Announce needs only the window
 * itself.
 */
#include "Accessibility.h"

#include "StartupFailure.h"
#include "Unicode.h"

#include <initguid.h>
#include <iterator>

#include <oleacc.h>

namespace {

// UI Automation's LiveSetting property and its value Polite: a change is
// spoken when the reader is done with what it is saying.
DEFINE_GUID(LiveSettingProperty, 0xc12bcd8e, 0x2a8e, 0x4950, 0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb);
constexpr long Polite = 1;

IAccPropServices* Service = nullptr;

} // namespace

void Accessibility::Start()
{
    // S_FALSE, given where COM is already up on this thread, counts as success and still needs its
    // CoUninitialize.
    const HRESULT Com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(Com))
        EndWithSystemError("CoInitializeEx", DWORD(Com));
    const HRESULT Created = CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                             reinterpret_cast<void**>(&Service));
    if (FAILED(Created))
        EndWithSystemError("CoCreateInstance(AccPropServices)", DWORD(Created));
}

void Accessibility::Stop()
{
    // The service has to be released while COM is still up; the null pointer then turns later
    // calls into no-ops.
    if (Service)
        Service->Release();
    Service = nullptr;
    CoUninitialize();
}

void Accessibility::SetName(HWND Control, const std::string& Name)
{
    // An empty name changes nothing: one set earlier stays until Forget.
    if (!Service || Name.empty())
        return;
    Service->SetHwndPropStr(Control, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME, Wide(Name).data());
    // A reader keeps the name it read; a new one is news to it.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Control, OBJID_CLIENT, CHILDID_SELF);
}

void Accessibility::SetDescription(HWND Window, const std::string& Text)
{
    if (!Service)
        return;
    if (Text.empty()) {
        MSAAPROPID Description = PROPID_ACC_DESCRIPTION;
        Service->ClearHwndProps(Window, OBJID_CLIENT, CHILDID_SELF, &Description, 1);
    } else {
        Service->SetHwndPropStr(Window, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_DESCRIPTION, Wide(Text).data());
    }
}

void Accessibility::MakeLiveRegion(HWND Control)
{
    if (!Service)
        return;
    VARIANT Setting;
    VariantInit(&Setting);
    Setting.vt = VT_I4;
    Setting.lVal = Polite;
    Service->SetHwndProp(Control, OBJID_CLIENT, CHILDID_SELF, LiveSettingProperty, Setting);
}

void Accessibility::Announce(HWND LiveRegion)
{
    // A hidden region's change is not announced, nor made up for when it appears.
    if (IsWindowVisible(LiveRegion))
        NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, LiveRegion, OBJID_CLIENT, CHILDID_SELF);
}

void Accessibility::Forget(HWND Control)
{
    if (!Service)
        return;
    // Lists what the setters above can set; a property added there belongs here too, or it
    // outlives Forget.
    MSAAPROPID Set[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, LiveSettingProperty};
    Service->ClearHwndProps(Control, OBJID_CLIENT, CHILDID_SELF, Set, int(std::size(Set)));
}
