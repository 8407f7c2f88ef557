// In the browser the test's user is the browser's driver: each action is a
// request that the test's runner (tests/web/run_in_browser.py) carries out
// with real keys and clicks while the program waits; the events it causes wait
// in the library's queue until the program handles its messages.

#include "../UserInput.h"

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Toolkit.h"
#include "forms/web/Native.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// In UserInput.js.
extern "C" {
void zorbix_await_user(const char* Request);
void zorbix_set_close_boxes(bool Close, const char* WhileUp);
char* zorbix_next_seen_box();
}

namespace {

std::string Quoted(const std::string& Text)
{
    std::string Json = "\"";
    for (const char C : Text) {
        if (C == '"' || C == '\\')
            Json += '\\';
        if (static_cast<unsigned char>(C) < 0x20) {
            char Escape[8];
            std::snprintf(Escape, sizeof Escape, "\\u%04x", C);
            Json += Escape;
            continue;
        }
        Json += C;
    }
    return Json + "\"";
}

// While set, actions are written down for the runner to do later.
std::vector<std::string>* Recording = nullptr;

void Settle()
{
    if (UserInput::Queued::Active())
        return;
    UserInput::ProcessMessages();
    emscripten_sleep(5);
    UserInput::ProcessMessages();
}

void Perform(const std::string& Request)
{
    if (Recording) {
        Recording->push_back(Request);
        return;
    }
    zorbix_await_user(Request.c_str());
    Settle();
}

std::string OnControl(const char* Kind, TControl& Control)
{
    return std::string("{\"kind\": \"") + Kind + "\", \"element\": " + std::to_string(NativeControl(Control)) + "}";
}

const char* KeyName(UserInput::Key K)
{
    switch (K) {
    case UserInput::Key::Tab:
        return "Tab";
    case UserInput::Key::ShiftTab:
        return "ShiftTab";
    case UserInput::Key::Space:
        return "Space";
    case UserInput::Key::Return:
        return "Enter";
    case UserInput::Key::KeypadEnter:
        return "Enter";
    case UserInput::Key::Home:
        return "Home";
    case UserInput::Key::ShiftEnd:
        return "ShiftEnd";
    case UserInput::Key::Delete:
        return "Delete";
    case UserInput::Key::Undo:
        return "Undo";
    case UserInput::Key::Escape:
        return "Escape";
    }
    return "";
}

// A field of the flat JSON a seen box is told in.
std::string Field(const std::string& Json, const std::string& Name)
{
    const std::size_t At = Json.find("\"" + Name + "\":");
    if (At == std::string::npos)
        return {};
    std::size_t From = At + Name.size() + 3;
    if (Json[From] != '"')
        return Json.substr(From, Json.find_first_of(",}", From) - From);
    std::string Value;
    for (++From; From < Json.size() && Json[From] != '"'; ++From)
        Value += Json[From] == '\\' ? Json[++From] : Json[From];
    return Value;
}

std::string KeyRequest(UserInput::Key K)
{
    return std::string("{\"kind\": \"key\", \"key\": \"") + KeyName(K) + "\"}";
}

} // namespace

void UserInput::Press(Key K)
{
    Perform(KeyRequest(K));
}

void UserInput::Type(const std::string& Text)
{
    Perform("{\"kind\": \"type\", \"text\": " + Quoted(Text) + "}");
}

void UserInput::Paste(const std::string& Text)
{
    Perform("{\"kind\": \"paste\", \"text\": " + Quoted(Text) + "}");
}

void UserInput::Click(TControl& Control)
{
    Perform(OnControl("click", Control));
}

void UserInput::RightClick(TControl& Control)
{
    Perform(OnControl("rightClick", Control));
}

void UserInput::PressMouse(TControl& Control)
{
    Perform(OnControl("press", Control));
}

void UserInput::ReleaseMouse(TControl& Control)
{
    Perform(OnControl("release", Control));
}

void UserInput::ClickForm(TForm& Form, int X, int Y)
{
    Perform("{\"kind\": \"clickForm\", \"element\": " + std::to_string(NativeWindow(Form))
            + ", \"x\": " + std::to_string(X) + ", \"y\": " + std::to_string(Y) + "}");
}

bool UserInput::SwitchAwayAndBack(TForm&)
{
    Perform("{\"kind\": \"away\"}");
    return true; // the driver ends the run where it cannot switch
}

void UserInput::CloseWindow(TForm& Form)
{
    Perform("{\"kind\": \"close\", \"element\": " + std::to_string(NativeWindow(Form)) + "}");
}

bool UserInput::WaitFor(const std::function<bool()>& Condition, int Milliseconds)
{
    for (int Waited = 0; Waited < Milliseconds; Waited += 5) {
        ProcessMessages();
        if (Condition())
            return true;
        emscripten_sleep(5);
    }
    return Condition();
}

// The browser's user closes the boxes (Enter, or Escape); the watch hears of each
// once it is gone. Nothing of the program runs while a box is up, so what
// WhileUp does is written down first and done by the runner each time.
struct UserInput::ErrorBoxCloser::Watch {
    explicit Watch(ErrorBoxCloser& Closer) : closer(Closer)
    {
        std::vector<std::string> WhileUp;
        if (Closer.whileUp_) {
            Recording = &WhileUp;
            Closer.whileUp_();
            Recording = nullptr;
        }
        WhileUp.push_back(KeyRequest(Closer.closing_));
        std::string Json = "[";
        for (const std::string& Request : WhileUp)
            Json += (Json.size() > 1 ? ", " : "") + Request;
        zorbix_set_close_boxes(true, (Json + "]").c_str());
        Active = this;
    }

    ~Watch()
    {
        zorbix_set_close_boxes(false, "[]");
        Active = nullptr;
    }

    void Poll()
    {
        for (;;) {
            char* Seen = zorbix_next_seen_box();
            const std::string Json = Seen;
            free(Seen);
            if (Json.empty())
                return;
            // What WhileUp does, the runner did while the box was up.
            std::vector<std::string> Done;
            Recording = &Done;
            closer.Seen({Field(Json, "caption"),
                         Field(Json, "text"),
                         Field(Json, "stop") == "true",
                         {"OK"},
                         std::stoi(Field(Json, "width")),
                         std::stoi(Field(Json, "workArea"))});
            Recording = nullptr;
        }
    }

    static inline Watch* Active = nullptr;
    ErrorBoxCloser& closer;
};

UserInput::ErrorBoxCloser::ErrorBoxCloser(std::function<void()> WhileUp, Key Closing)
    : whileUp_(std::move(WhileUp)), closing_(Closing), watch_(std::make_unique<Watch>(*this))
{
}

UserInput::ErrorBoxCloser::~ErrorBoxCloser() = default;

void UserInput::ProcessMessages()
{
    Toolkit::ProcessMessages();
    if (ErrorBoxCloser::Watch::Active)
        ErrorBoxCloser::Watch::Active->Poll();
}
