// Plugs a pointer and a keyboard into a headless wlroots compositor's seat,
// as a desktop has them, and keeps them plugged in until killed:
// - without a pointer the seat announces none and no client listens for
//   one, so the compositor's own seat commands (cursor set, press, release)
//   would reach nobody;
// - a keyboard that comes and goes with each typing tool makes the seat lose
//   its keyboard in between, which a toolkit takes as its window losing the
//   focus.
// Prints "ready" once the compositor has both.
#include <cstdio>
#include <cstring>
#include <wayland-client.h>

namespace {

// Of the virtual pointer and virtual keyboard protocols only the managers'
// first requests are sent, and none on the devices.
extern const wl_interface PointerInterface;
extern const wl_interface KeyboardInterface;
const wl_interface* CreatePointerArguments[] = {&wl_seat_interface, &PointerInterface};
const wl_interface* CreateKeyboardArguments[] = {&wl_seat_interface, &KeyboardInterface};
const wl_message PointerManagerRequests[] = {{"create_virtual_pointer", "?on", CreatePointerArguments}};
const wl_message KeyboardManagerRequests[] = {{"create_virtual_keyboard", "on", CreateKeyboardArguments}};
const wl_interface PointerManagerInterface
    = {"zwlr_virtual_pointer_manager_v1", 1, 1, PointerManagerRequests, 0, nullptr};
const wl_interface KeyboardManagerInterface
    = {"zwp_virtual_keyboard_manager_v1", 1, 1, KeyboardManagerRequests, 0, nullptr};
const wl_interface PointerInterface = {"zwlr_virtual_pointer_v1", 1, 0, nullptr, 0, nullptr};
const wl_interface KeyboardInterface = {"zwp_virtual_keyboard_v1", 1, 0, nullptr, 0, nullptr};

struct Globals {
    wl_seat* Seat = nullptr;
    wl_proxy* PointerManager = nullptr;
    wl_proxy* KeyboardManager = nullptr;
};

wl_proxy* Bind(wl_registry* Registry, uint32_t Name, const wl_interface& Interface)
{
    return static_cast<wl_proxy*>(wl_registry_bind(Registry, Name, &Interface, 1));
}

void Announced(void* Data, wl_registry* Registry, uint32_t Name, const char* Interface, uint32_t)
{
    auto& Found = *static_cast<Globals*>(Data);
    if (std::strcmp(Interface, wl_seat_interface.name) == 0 && !Found.Seat)
        Found.Seat = static_cast<wl_seat*>(wl_registry_bind(Registry, Name, &wl_seat_interface, 1));
    else if (std::strcmp(Interface, PointerManagerInterface.name) == 0)
        Found.PointerManager = Bind(Registry, Name, PointerManagerInterface);
    else if (std::strcmp(Interface, KeyboardManagerInterface.name) == 0)
        Found.KeyboardManager = Bind(Registry, Name, KeyboardManagerInterface);
}

void Removed(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener = {Announced, Removed};

} // namespace

int main()
{
    wl_display* Display = wl_display_connect(nullptr);
    if (!Display) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    Globals Found;
    wl_registry_add_listener(wl_display_get_registry(Display), &RegistryListener, &Found);
    wl_display_roundtrip(Display);
    if (!Found.Seat || !Found.PointerManager || !Found.KeyboardManager) {
        std::fprintf(stderr, "the compositor offers no seat, virtual pointers or virtual keyboards\n");
        return 1;
    }
    wl_proxy_marshal_constructor(Found.PointerManager, 0, &PointerInterface, Found.Seat, nullptr);
    wl_proxy_marshal_constructor(Found.KeyboardManager, 0, &KeyboardInterface, Found.Seat, nullptr);
    wl_display_roundtrip(Display);
    std::puts("ready");
    std::fflush(stdout);
    while (wl_display_dispatch(Display) != -1) {
    }
    return 0;
}
