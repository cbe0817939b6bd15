// SPDX-License-Identifier: MIT
// Test helper for a real X server: owns a selection (CLIPBOARD or PRIMARY)
// with the bytes of FILE as UTF8_STRING, or drags them onto a window as an
// XDND source, and behaves as MODE says:
//
//   serve               answers every request, in INCR steps when the data
//                       is too long for one request;
//   quits_after_targets answers the list of formats (TARGETS) and quits
//                       before the data is asked for; as a drag source,
//                       quits as soon as it has dropped;
//   quits_after_data    gives the data once and, when it has been read,
//                       gives up the selection and quits, as tools that
//                       serve one paste (password managers) do;
//   refuses_data        lists its formats, refuses to give the data;
//   incr_quits          starts an INCR transfer and quits halfway through;
//   silent              never answers anything;
//   invalid_utf8        sends the text with byte sequences that are not
//                       UTF-8 before, after and amid its characters, as
//                       UTF8_STRING;
//   many_targets        offers 10 000 formats, UTF8_STRING the last of them;
//   hands_over          sends the data in INCR steps and, halfway through,
//                       hands the selection to a second window of its own,
//                       which goes on serving the same data.
//
// As an owner it prints "ready" once it owns the selection and runs until
// another client takes it away. With --drop it enters WINDOW at the root
// position X,Y, drops there once the window has answered, serves the drop's
// data as MODE says and exits when the target reports the drop finished.
// A time limit ends it in every mode, so that no run leaves it behind.
//
// usage: selection_owner MODE clipboard|primary FILE
//        selection_owner MODE --drop WINDOW X Y FILE

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// Only a guard against a run that goes wrong: every mode ends sooner.
constexpr auto Lifetime = std::chrono::seconds(120);
constexpr int OfferedTargets = 10000;
constexpr int XdndVersion = 5;

enum class TMode {
    Serve,
    QuitsAfterTargets,
    QuitsAfterData,
    RefusesData,
    IncrQuits,
    Silent,
    InvalidUtf8,
    ManyTargets,
    HandsOver
};

template <typename T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
TReply<T> Own(T* reply)
{
    return TReply<T>(reply, &std::free);
}

xcb_connection_t* Connection = nullptr;

xcb_atom_t Atom(const std::string& name)
{
    const auto reply = Own(xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// One transfer in INCR steps: the next chunk goes out when the requestor
// has deleted the property, an empty chunk ends it.
struct TIncrTransfer {
    xcb_window_t Requestor;
    xcb_atom_t Property;
    std::size_t Sent;
    bool Ended;
};

class TOwner {
public:
    TOwner(TMode mode, std::string data, xcb_window_t root)
        : Mode(mode),
          Data(std::move(data))
    {
        Targets = Atom("TARGETS");
        Utf8 = Atom("UTF8_STRING");
        Incr = Atom("INCR");
        Window = MakeWindow(root);
        Heir = MakeWindow(root);
        FormatList = {Targets};
        if (Mode == TMode::ManyTargets) {
            // Asked all at once, answered all at once.
            std::vector<xcb_intern_atom_cookie_t> cookies;
            for (int i = 0; i < OfferedTargets - 2; ++i) {
                const std::string name = "application/x-orfelka-test-" + std::to_string(i);
                cookies.push_back(xcb_intern_atom(Connection, 0, static_cast<uint16_t>(name.size()), name.data()));
            }
            for (const auto cookie : cookies) {
                const auto reply = Own(xcb_intern_atom_reply(Connection, cookie, nullptr));
                FormatList.push_back(reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE});
            }
        }
        FormatList.push_back(Utf8);
        if (Mode == TMode::InvalidUtf8) {
            // Stray bytes, an overlong NUL and a surrogate, between whole
            // characters of the text.
            std::size_t middle = Data.size() / 2;
            while (middle > 0 && (static_cast<unsigned char>(Data[middle]) & 0xc0) == 0x80)
                --middle;
            Data = "\xff\xfe" + Data.substr(0, middle) + "\xc0\x80" + Data.substr(middle) + "\xed\xa0\x80";
        }
        // Steps as long as one request may carry (less room for its
        // header), at most 1 MiB as common owners send; the modes that
        // break a transfer off send their data in two.
        const std::size_t request = std::size_t{xcb_get_maximum_request_length(Connection)} * 4 - 64;
        Chunk = Mode == TMode::IncrQuits || Mode == TMode::HandsOver ? (Data.size() + 1) / 2
                                                                     : std::min(request, std::size_t{1} << 20);
        Owner = Window;
    }

    xcb_window_t Source() const { return Window; }
    const std::vector<xcb_atom_t>& Formats() const { return FormatList; }

    // A server time from a property change of the owner's own window.
    xcb_timestamp_t Now()
    {
        xcb_change_property(Connection, XCB_PROP_MODE_APPEND, Window, Targets, XCB_ATOM_ATOM, 32, 0, nullptr);
        xcb_flush(Connection);
        while (const auto event = Next()) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
                if (notify->window == Window)
                    return notify->time;
            }
            Handle(*event);
        }
        return XCB_CURRENT_TIME;
    }

    bool Take(xcb_atom_t selection)
    {
        Selection = selection;
        xcb_set_selection_owner(Connection, Window, Selection, Now());
        const auto reply =
            Own(xcb_get_selection_owner_reply(Connection, xcb_get_selection_owner(Connection, Selection), nullptr));
        return reply && reply->owner == Window;
    }

    // The next event, or none when the time limit has passed or the
    // connection is gone.
    TReply<xcb_generic_event_t> Next()
    {
        for (;;) {
            if (auto* event = xcb_poll_for_event(Connection))
                return Own(event);
            if (xcb_connection_has_error(Connection) != 0 || TClock::now() >= End)
                return Own<xcb_generic_event_t>(nullptr);
            pollfd descriptor{xcb_get_file_descriptor(Connection), POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(End - TClock::now());
            poll(&descriptor, 1, static_cast<int>(left.count()) + 1);
        }
    }

    // Answers a selection request, takes a step of a transfer or notes the
    // loss of the selection. Returns false when the owner is done.
    bool Handle(const xcb_generic_event_t& event)
    {
        switch (event.response_type & 0x7f) {
        case XCB_SELECTION_REQUEST:
            return Request(reinterpret_cast<const xcb_selection_request_event_t&>(event));
        case XCB_PROPERTY_NOTIFY:
            return Step(reinterpret_cast<const xcb_property_notify_event_t&>(event));
        case XCB_SELECTION_CLEAR: {
            const auto& clear = reinterpret_cast<const xcb_selection_clear_event_t&>(event);
            return !(clear.selection == Selection && clear.owner == Owner);
        }
        default:
            return true;
        }
    }

    const TMode Mode;

private:
    xcb_window_t MakeWindow(xcb_window_t root)
    {
        const xcb_window_t window = xcb_generate_id(Connection);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(Connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        return window;
    }

    void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property)
    {
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = property;
        xcb_send_event(Connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        xcb_flush(Connection);
    }

    bool Request(const xcb_selection_request_event_t& request)
    {
        if (Mode == TMode::Silent)
            return true;
        // An old requestor names no property: the target stands for it.
        const xcb_atom_t property = request.property != XCB_ATOM_NONE ? request.property : request.target;
        if (request.target == Targets) {
            xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                                static_cast<uint32_t>(FormatList.size()), FormatList.data());
            Notify(request, property);
            return Mode != TMode::QuitsAfterTargets;
        }
        if (request.target != Utf8 || Mode == TMode::RefusesData) {
            Notify(request, XCB_ATOM_NONE);
            return true;
        }
        if (Data.size() <= Chunk && Mode != TMode::IncrQuits && Mode != TMode::HandsOver) {
            if (Mode == TMode::QuitsAfterData) {
                // Quits once the requestor has read the data.
                const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(Connection, request.requestor, XCB_CW_EVENT_MASK, &mask);
                Transfers.push_back({request.requestor, property, Data.size(), true});
            }
            xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, request.requestor, property, Utf8, 8,
                                static_cast<uint32_t>(Data.size()), Data.data());
            Notify(request, property);
            return true;
        }
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(Connection, request.requestor, XCB_CW_EVENT_MASK, &mask);
        const auto size = static_cast<uint32_t>(Data.size());
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, request.requestor, property, Incr, 32, 1, &size);
        Transfers.push_back({request.requestor, property, 0, false});
        Notify(request, property);
        return true;
    }

    bool Step(const xcb_property_notify_event_t& notify)
    {
        if (notify.state != XCB_PROPERTY_DELETE)
            return true;
        for (auto& transfer : Transfers) {
            if (transfer.Requestor != notify.window || transfer.Property != notify.atom)
                continue;
            if (transfer.Ended) {
                if (Mode != TMode::QuitsAfterData)
                    continue;
                // The requestor has the data: the selection goes with the
                // owner.
                xcb_set_selection_owner(Connection, XCB_NONE, Selection, XCB_CURRENT_TIME);
                xcb_flush(Connection);
                return false;
            }
            const std::size_t length = std::min(Chunk, Data.size() - transfer.Sent);
            xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, transfer.Requestor, transfer.Property, Utf8, 8,
                                static_cast<uint32_t>(length), Data.data() + transfer.Sent);
            transfer.Sent += length;
            transfer.Ended = length == 0;
            if (Mode == TMode::HandsOver && Owner == Window) {
                // Another window of ours owns the selection from now on;
                // this transfer still ends.
                Owner = Heir;
                xcb_set_selection_owner(Connection, Heir, Selection, notify.time);
            }
            xcb_flush(Connection);
            return Mode != TMode::IncrQuits;
        }
        return true;
    }

    std::string Data;
    xcb_atom_t Targets;
    xcb_atom_t Utf8;
    xcb_atom_t Incr;
    xcb_atom_t Selection = XCB_ATOM_NONE;
    xcb_window_t Window;
    xcb_window_t Heir;
    xcb_window_t Owner;
    std::vector<xcb_atom_t> FormatList;
    std::vector<TIncrTransfer> Transfers;
    std::size_t Chunk;
    const TClock::time_point End = TClock::now() + Lifetime;
};

void ClientMessage(xcb_window_t target, xcb_atom_t type, const uint32_t (&data)[5])
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = target;
    message.type = type;
    std::memcpy(message.data.data32, data, sizeof data);
    xcb_send_event(Connection, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(Connection);
}

// The source's side of XDND: enter, one position, the drop once the target
// has answered the position (or has not, in time), then the data.
int Drop(TOwner& owner, xcb_window_t target, uint32_t x, uint32_t y)
{
    if (!owner.Take(Atom("XdndSelection")))
        return 1;
    const std::vector<xcb_atom_t>& formats = owner.Formats();
    // Everything but TARGETS, which is no data type.
    const std::vector<xcb_atom_t> types(formats.begin() + 1, formats.end());
    const bool listed = types.size() > 3;
    if (listed)
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, owner.Source(), Atom("XdndTypeList"), XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(types.size()), types.data());
    const xcb_atom_t status = Atom("XdndStatus");
    const xcb_atom_t finished = Atom("XdndFinished");
    uint32_t enter[5] = {owner.Source(), (uint32_t{XdndVersion} << 24) | (listed ? 1u : 0u), 0, 0, 0};
    for (std::size_t i = 0; i < types.size() && i < 3; ++i)
        enter[2 + i] = types[i];
    ClientMessage(target, Atom("XdndEnter"), enter);
    const xcb_timestamp_t time = owner.Now();
    ClientMessage(target, Atom("XdndPosition"),
                  {owner.Source(), 0, (x << 16) | (y & 0xffff), time, Atom("XdndActionCopy")});

    bool dropped = false;
    const auto answerBy = TClock::now() + std::chrono::seconds(30);
    while (true) {
        if (!dropped && TClock::now() >= answerBy) {
            ClientMessage(target, Atom("XdndDrop"), {owner.Source(), 0, time, 0, 0});
            dropped = true;
        }
        auto event = owner.Next();
        if (!event)
            return 0;
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (message->type == status && !dropped) {
                ClientMessage(target, Atom("XdndDrop"), {owner.Source(), 0, time, 0, 0});
                dropped = true;
                if (owner.Mode == TMode::QuitsAfterTargets)
                    return 0;
            } else if (message->type == finished) {
                return 0;
            }
            continue;
        }
        if (!owner.Handle(*event))
            return 0;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const auto usage = [] {
        std::fputs("usage: selection_owner MODE clipboard|primary FILE\n"
                   "       selection_owner MODE --drop WINDOW X Y FILE\n",
                   stderr);
        return 2;
    };
    if (argc < 4)
        return usage();
    const std::string name = argv[1];
    const struct {
        const char* Name;
        TMode Mode;
    } modes[] = {{"serve", TMode::Serve},
                 {"quits_after_targets", TMode::QuitsAfterTargets},
                 {"quits_after_data", TMode::QuitsAfterData},
                 {"refuses_data", TMode::RefusesData},
                 {"incr_quits", TMode::IncrQuits},
                 {"silent", TMode::Silent},
                 {"invalid_utf8", TMode::InvalidUtf8},
                 {"many_targets", TMode::ManyTargets},
                 {"hands_over", TMode::HandsOver}};
    const auto* found = std::find_if(std::begin(modes), std::end(modes), [&](const auto& m) { return name == m.Name; });
    if (found == std::end(modes))
        return usage();
    const bool drop = std::strcmp(argv[2], "--drop") == 0;
    if (drop && argc != 7)
        return usage();
    if (!drop && argc != 4)
        return usage();
    std::ifstream file(argv[argc - 1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "selection_owner: cannot read %s\n", argv[argc - 1]);
        return 1;
    }
    // Read whole at once: tens of megabytes a character at a time take long
    // in a sanitized build.
    file.seekg(0, std::ios::end);
    std::string data(static_cast<std::size_t>(file.tellg()), '\0');
    file.seekg(0);
    file.read(data.data(), static_cast<std::streamsize>(data.size()));

    Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Connection) != 0) {
        std::fputs("selection_owner: no X server\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    TOwner owner(found->Mode, std::move(data), root);
    int result = 0;
    if (drop) {
        result = Drop(owner, static_cast<xcb_window_t>(std::strtoul(argv[3], nullptr, 0)),
                      static_cast<uint32_t>(std::atoi(argv[4])), static_cast<uint32_t>(std::atoi(argv[5])));
    } else {
        const std::string selection = argv[2];
        if (selection != "clipboard" && selection != "primary")
            return usage();
        if (!owner.Take(selection == "clipboard" ? Atom("CLIPBOARD") : xcb_atom_t{XCB_ATOM_PRIMARY})) {
            std::fputs("selection_owner: could not take the selection\n", stderr);
            return 1;
        }
        std::puts("ready");
        std::fflush(stdout);
        while (const auto event = owner.Next()) {
            if (!owner.Handle(*event))
                break;
        }
    }
    xcb_disconnect(Connection);
    return result;
}
