// SPDX-License-Identifier: MIT
#include "frame_extents.h"

#include "platform_compat.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#if ORFELKA_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// How long the window manager gets to answer; it answers at once when it
// runs at all.
constexpr int AnswerTimeout = 500;

// XCB allocates replies with malloc and leaves them to the caller, so the deleter is free and
// every early return below releases what it holds.
template <typename T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
TReply<T> Reply(T* reply)
{
    return {reply, &std::free};
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 0 asks the server to create the atom if no client has named it yet, so XCB_ATOM_NONE
    // comes back only when the request itself fails.
    const auto reply = Reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether the window manager lists `wanted` in _NET_SUPPORTED on `root`.
bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted)
{
    const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    // The length is in four-byte units, so up to 4096 atoms are read.
    const auto reply = Reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    // A property that is not set still gets a reply, with format 0.
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == wanted)
            return true;
    }
    return false;
}

// _NET_FRAME_EXTENTS of `window`: left, right, top, bottom.
std::optional<QMargins> ReadExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = Reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // Four 32-bit numbers make 16 bytes; anything shorter or of another type counts as no answer.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle values change places: 4, 5, 30, 6 in
    // the property becomes QMargins(4, 30, 5, 6).
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

std::optional<QMargins> AskTheWindowManager(xcb_connection_t* connection, xcb_window_t window)
{
    // The tree is asked for its root, which holds _NET_SUPPORTED and receives the request.
    const auto tree = Reply(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree)
        return std::nullopt;
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (const auto known = ReadExtents(connection, window, extents))
        return known;
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // Without this check a window manager that ignores the request would cost the whole timeout.
    if (request == XCB_ATOM_NONE || !Supports(connection, tree->root, request))
        return std::nullopt;

    xcb_client_message_event_t message;
    // Zeroes the data fields and padding too, since all 32 bytes go to the server.
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, tree->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // Qt reads the connection's events on a thread of its own, so the answer
    // is looked for in the property itself.
    const QDeadlineTimer deadline(AnswerTimeout);
    // The property is read at least once, then about every millisecond; the calling thread is
    // blocked meanwhile.
    do {
        if (const auto answer = ReadExtents(connection, window, extents))
            return answer;
        QThread::msleep(1);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

} // namespace
#endif

QMargins FrameExtents(QWindow& window)
{
#if ORFELKA_HAVE_XCB
    if (xcb_connection_t* connection = QtXcbConnection()) {
        // winId() creates the native window if there is none yet, so the server has something to
        // be asked about.
        if (const auto answer = AskTheWindowManager(connection, static_cast<xcb_window_t>(window.winId())))
            return *answer;
    }
#endif
    // Reached without an X connection, as on Wayland, and when the window manager gave no answer.
    return window.frameMargins();
}
