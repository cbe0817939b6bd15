// SPDX-License-Identifier: MIT
// Test helper for a real X server: waits until a top-level window with the
// given title is mapped, prints its place and size as WIDTHxHEIGHT+X+Y and
// asks it to close the way a window manager's close box does
// (WM_DELETE_WINDOW), until it is gone. A COMMAND given runs (through the
// shell) while the window is up, before it is asked to close. Exits 1 if no
// such window shows or it does not go within the time limit, which only
// guards against a hung run.
//
// With --destroy it destroys the window instead, as any X client may
// (XDestroyWindow), and exits.
//
// usage: x11_close_window [--destroy] TITLE [SECONDS [COMMAND]]

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace {

template <typename T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
TReply<T> Own(T* reply)
{
    return TReply<T>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const auto reply = Own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string Title(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t utf8)
{
    const auto reply =
        Own(xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, utf8, 0, 1024), nullptr));
    if (!reply || reply->type != utf8)
        return {};
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(data, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

bool Viewable(xcb_connection_t* connection, xcb_window_t window)
{
    const auto reply =
        Own(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_window_t FindWindow(xcb_connection_t* connection, xcb_window_t root, const std::string& title)
{
    const xcb_atom_t name = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    const auto tree = Own(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i) {
        if (Title(connection, children[i], name, utf8) == title && Viewable(connection, children[i]))
            return children[i];
    }
    return XCB_WINDOW_NONE;
}

} // namespace

int main(int argc, char** argv)
{
    const bool destroy = argc > 1 && std::strcmp(argv[1], "--destroy") == 0;
    if (destroy) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TITLE [SECONDS [COMMAND]]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 60;

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    xcb_window_t window = XCB_WINDOW_NONE;
    while ((window = FindWindow(connection, root, title)) == XCB_WINDOW_NONE) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "no window \"%s\" appeared\n", title.c_str());
            xcb_disconnect(connection);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    const auto geometry = Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (geometry)
        std::printf("%ux%u+%d+%d\n", geometry->width, geometry->height, geometry->x, geometry->y);
    std::fflush(stdout);
    if (argc > 3 && argv[3][0] != '\0' && std::system(argv[3]) == -1)
        std::fprintf(stderr, "cannot run %s\n", argv[3]);

    if (destroy) {
        const auto error = Own(xcb_request_check(connection, xcb_destroy_window_checked(connection, window)));
        if (error)
            std::fprintf(stderr, "cannot destroy the window: X error %d\n", error->error_code);
        xcb_disconnect(connection);
        return error ? 1 : 0;
    }

    // A program still starting may not yet listen; ask again until the
    // window is gone.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    do {
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "window \"%s\" did not close\n", title.c_str());
            xcb_disconnect(connection);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (Viewable(connection, window));
    xcb_disconnect(connection);
    return 0;
}
