#include "FormPeer.h"

#include "ControlPeers.h"
#include "Fonts.h"

#include <emscripten.h>

#include <map>

namespace {

std::map<int, FormWindow*>& Forms()
{
    static std::map<int, FormWindow*> ByElement;
    return ByElement;
}

const char* ColourOf(SystemColour Colour)
{
    switch (Colour) {
    case SystemColour::ButtonFace:
        break;
    }
    return "#f0f0f0";
}

// clang-format off
// The frame, hidden until shown; returns its element, the client area's next.
EM_JS(int, NewFrame, (const char* Caption, int Left, int Top, int Width, int Height, const char* Colour, const char* Font), {
    const Z = window.Zorbix;
    const frame = document.createElement("div");
    frame.className = "zorbix-form";
    frame.setAttribute("role", "group");
    frame.setAttribute("aria-label", UTF8ToString(Caption));
    frame.style.width = Width + "px";
    frame.style.height = Height + "px";
    frame.hidden = true;
    const title = document.createElement("div");
    title.className = "zorbix-title";
    const caption = document.createElement("span");
    caption.textContent = UTF8ToString(Caption);
    const close = document.createElement("button");
    close.type = "button";
    close.className = "zorbix-close";
    close.tabIndex = -1;
    close.setAttribute("aria-label", "Schließen");
    close.textContent = "\u2715";
    title.append(caption, close);
    const client = document.createElement("div");
    client.className = "zorbix-client";
    client.style.width = (Width - 2) + "px";
    client.style.height = (Height - 32) + "px";
    client.style.background = UTF8ToString(Colour);
    client.style.font = UTF8ToString(Font);
    frame.append(title, client);
    document.body.appendChild(frame);
    const id = Z.add(frame);
    Z.add(client);
    document.title = UTF8ToString(Caption);
    // A press where no control takes the focus leaves it where it is; the
    // close box takes none and checks nothing.
    frame.addEventListener("mousedown", (event) => {
        const target = event.target;
        if (target.tagName !== "INPUT" && !(target.tagName === "BUTTON" && target !== close)) event.preventDefault();
    });
    close.addEventListener("click", () => Z.call("zorbix_close", [id]));
    // Tab and Shift+Tab lead from tab stop to tab stop, never out of the window.
    frame.addEventListener("keydown", (event) => {
        if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) return;
        event.preventDefault();
        const stops = (frame.tabOrder || []).filter((e) => e.dataset.tabStop);
        if (!stops.length) return;
        const at = stops.indexOf(document.activeElement);
        const next = at < 0 ? stops[0] : stops[(at + (event.shiftKey ? stops.length - 1 : 1)) % stops.length];
        next.focus();
        if (next.tagName === "INPUT") next.select();
    });
    // At its described place where the page has room; a window wider than
    // the page scales down as one, and nothing reflows.
    const fit = () => {
        const room = document.documentElement.clientWidth - 16;
        const scale = Math.min(1, room / Width);
        frame.style.transform = scale < 1 ? "scale(" + scale + ")" : "";
        frame.style.left = (8 + Math.max(0, Math.min(Left, room - Width))) + "px";
        frame.style.top = (8 + Top) + "px";
    };
    window.addEventListener("resize", fit);
    fit();
    return id;
});

EM_JS(void, SetTabChain, (int Frame, const int* Elements, int Count), {
    const Z = window.Zorbix;
    const order = [];
    for (let i = 0; i < Count; ++i) order.push(Z.elements[HEAP32[(Elements >> 2) + i]]);
    Z.elements[Frame].tabOrder = order;
});

EM_JS(void, ShowFrame, (int Frame), { window.Zorbix.elements[Frame].hidden = false; });

EM_JS(void, HideFrame, (int Frame), { window.Zorbix.elements[Frame].hidden = true; });

EM_JS(int, FocusedElement, (), { return window.Zorbix.idOf(document.activeElement); });

// Painted on screen: the next frame is drawn, and the page has had its turn.
EM_ASYNC_JS(void, NextFrame, (), {
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
});

EM_JS(void, RemoveFrame, (int Frame), {
    const Z = window.Zorbix;
    const frame = Z.elements[Frame];
    // Taken away, not left by the user: no focus change to report.
    Z.quiet = true;
    frame.remove();
    Z.quiet = false;
    Z.elements[Frame] = Z.elements[Frame + 1] = null;
});
// clang-format on

} // namespace

std::unique_ptr<FormPeer> Toolkit::CreateFormPeer(const FormDescription& Description, FormEvents& Events)
{
    return std::make_unique<FormWindow>(Description, Events);
}

FormWindow::FormWindow(const FormDescription& D, FormEvents& Events)
    : events_(Events), caption_(D.Caption), font_(D.Font),
      element_(
          NewFrame(D.Caption.c_str(), D.Left, D.Top, D.Width, D.Height, ColourOf(D.Colour), CssFont(D.Font).c_str())),
      client_(element_ + 1)
{
    Forms()[element_] = this;
}

FormWindow::~FormWindow()
{
    Forms().erase(element_);
    RemoveFrame(element_);
}

std::unique_ptr<ControlPeer> FormWindow::CreateControl(ControlKind Kind, ControlEvents& Events)
{
    return std::make_unique<ControlWindow>(Kind, Events, *this);
}

void FormWindow::SetTabOrder(const std::vector<ControlPeer*>& Ordered)
{
    std::vector<int> Elements;
    for (ControlPeer* Control : Ordered)
        Elements.push_back(static_cast<ControlWindow*>(Control)->Element());
    SetTabChain(element_, Elements.data(), static_cast<int>(Elements.size()));
}

// On the page, a window shown is the active one.
void FormWindow::Show()
{
    ShowFrame(element_);
    events_.Activated();
}

void FormWindow::Repaint()
{
    NextFrame();
}

void FormWindow::Close()
{
    CloseRequested();
}

void FormWindow::CloseRequested()
{
    if (events_.CloseRequested())
        HideFrame(element_);
}

ControlPeer* FormWindow::FocusedControl() const
{
    return PeerOf(FocusedElement());
}

FormWindow* FormOf(int Element)
{
    const auto Found = Forms().find(Element);
    return Found == Forms().end() ? nullptr : Found->second;
}

// What the page reports of a form: its close box.
extern "C" EMSCRIPTEN_KEEPALIVE void zorbix_close(int Element)
{
    if (FormWindow* Form = FormOf(Element))
        Form->CloseRequested();
}
