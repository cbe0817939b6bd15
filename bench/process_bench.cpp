// SPDX-License-Identifier: MIT
// Process figures of a windowed program under an X server (Xvfb): the time
// from exec until its window is mapped and until the window's first frame
// reaches the server, and the peak resident memory of the process.
//
// It watches from outside and needs nothing from the program: the root
// window reports the creation and mapping of top-level windows, a damage
// object on the new window reports the first drawing into it, and after a
// settling time a WM_DELETE_WINDOW message closes the window as a window
// manager would, so the program ends normally and wait4() gives its peak
// resident set.
//
//   orfelka-bench-process once [--title T] [--settle-ms N] [--timeout-s N] -- COMMAND [ARGS...]
//   orfelka-bench-process compare [--runs N] [--warmup N] [--title T] [--raw FILE] PROGRAM FLOOR...
//
// `compare` runs the program and its floors by turns (each round once each,
// the first of the round moving on by one every round), after `warmup`
// unrecorded rounds, and prints medians and, against each floor, the median
// of the pairwise ratios; --raw keeps every run in FILE. It exits non-zero
// only when a run fails. Targets are judged by bench/table.sh, not here.

#include "statistics.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

double MillisecondsBetween(TClock::time_point from, TClock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The figures start as NaN, so one that was never reached cannot pass for a measured zero. An
// empty Error means success; after a timeout ExitCode stays -1 and PeakRssKiB stays NaN.
struct TRunResult {
    double MappedMs = NAN;
    double PaintedMs = NAN;
    double PeakRssKiB = NAN;
    int ExitCode = -1;
    std::string Error;
};

// Title must equal the window's title exactly. SettleMs counts from the first drawing, TimeoutS
// from just before the fork.
struct TRunOptions {
    std::string Title = "Орфелька";
    int SettleMs = 300;
    int TimeoutS = 20;
    bool Quiet = false;
};

// One connection to the X server for all runs, watching the root window.
class TDisplay {
public:
    TDisplay()
    {
        Connection = xcb_connect(nullptr, nullptr);
        // xcb_connect returns a connection object even when it fails, so failure shows only
        // through this check.
        if (xcb_connection_has_error(Connection) != 0)
            throw std::runtime_error("cannot connect to the X server (is DISPLAY set?)");
        Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
        // This mask reports the creation and mapping of the root's direct children without
        // redirecting them, so a window manager can run alongside.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(Connection, Root, XCB_CW_EVENT_MASK, &mask);

        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(Connection, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0)
            throw std::runtime_error("the X server has no DAMAGE extension");
        // The server assigns extension event codes at run time, so the code to compare with is the
        // extension's first event plus the offset of the notify event.
        DamageEvent = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
        // A client has to negotiate the DAMAGE version before it uses the extension; the reply's
        // contents are not needed.
        free(xcb_damage_query_version_reply(Connection, xcb_damage_query_version(Connection, 1, 1), nullptr));

        NetWmName = Atom("_NET_WM_NAME");
        Utf8String = Atom("UTF8_STRING");
        WmProtocols = Atom("WM_PROTOCOLS");
        WmDeleteWindow = Atom("WM_DELETE_WINDOW");
        xcb_flush(Connection);
    }

    ~TDisplay() { xcb_disconnect(Connection); }

    // A copy would disconnect the same connection a second time.
    TDisplay(const TDisplay&) = delete;
    TDisplay& operator=(const TDisplay&) = delete;

    TRunResult Run(const std::vector<std::string>& command, const TRunOptions& options);

private:
    // Waits for the server's reply, so the constructor looks up each name once and keeps it. The 0
    // lets the server create a missing atom; a failed request gives XCB_ATOM_NONE.
    xcb_atom_t Atom(const char* name)
    {
        const auto cookie = xcb_intern_atom(Connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(Connection, cookie, nullptr), &free);
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    // Gives an empty string when the window is already gone or has no UTF-8 title. The length 256
    // counts 32-bit units, so at most 1024 bytes of a title are read.
    std::string Title(xcb_window_t window)
    {
        const auto cookie = xcb_get_property(Connection, 0, window, NetWmName, Utf8String, 0, 256);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(Connection, cookie, nullptr), &free);
        if (!reply)
            return {};
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }

    // Asks the program to close its window instead of killing it, so that it can end by itself and
    // give a real exit status.
    void Close(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = WmProtocols;
        message.data.data32[0] = WmDeleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty event mask the server delivers the message to the client that created the
        // window, whatever events that client selected.
        xcb_send_event(Connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(Connection);
    }

    xcb_connection_t* Connection = nullptr;
    xcb_window_t Root = XCB_NONE;
    uint8_t DamageEvent = 0;
    xcb_atom_t NetWmName = XCB_ATOM_NONE;
    xcb_atom_t Utf8String = XCB_ATOM_NONE;
    xcb_atom_t WmProtocols = XCB_ATOM_NONE;
    xcb_atom_t WmDeleteWindow = XCB_ATOM_NONE;
};

// Starts the command and follows it through one loop: creation of a top-level window attaches a
// damage object, mapping under the expected title picks the window, its first damage gives the
// paint time, and the settling time leads to the close request. Returns only once the child has
// been reaped, by itself or after a kill, unless the fork failed.
TRunResult TDisplay::Run(const std::vector<std::string>& command, const TRunOptions& options)
{
    TRunResult result;
    std::vector<char*> argv;
    // The pointers refer to the strings in `command`, which outlives the call; execvp does not
    // write to them, so the cast is harmless.
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    // Read before the fork, so the cost of creating the process is part of the times of program
    // and floor alike.
    const TClock::time_point start = TClock::now();
    const pid_t child = fork();
    if (child < 0) {
        result.Error = "fork failed";
        return result;
    }
    if (child == 0) {
        // Only X windows can be seen from here, so a Qt program is made to use its xcb platform
        // whatever the environment says.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (options.Quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit skips the parent's exit handlers and stdio
        // buffers, which the child has inherited; the parent then reports that the program ended
        // before its window was painted.
        _exit(127);
    }

    // Holds the windows being watched in this run. A mapping counts only for a window found here,
    // so one whose creation was not seen in this run is ignored.
    std::map<xcb_window_t, xcb_damage_damage_t> damages;
    xcb_window_t window = XCB_NONE;
    std::optional<TClock::time_point> painted;
    bool closed = false;
    bool exited = false;
    int status = 0;
    rusage usage{};
    const int fd = xcb_get_file_descriptor(Connection);
    const auto deadline = start + std::chrono::seconds(options.TimeoutS);

    while (!exited) {
        pollfd watch{fd, POLLIN, 0};
        // An X event ends the wait at once; otherwise it lasts about 2 ms, because neither the
        // child's exit nor the end of the settling time makes this descriptor readable.
        poll(&watch, 1, 2);
        while (xcb_generic_event_t* event = xcb_poll_for_event(Connection)) {
            // Taken before the event is handled, so that the round trip for the title below does
            // not add to the mapping time.
            const TClock::time_point now = TClock::now();
            // The top bit only marks events sent by another client; without the mask such an event
            // would match no type.
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                // Menus, tooltips and similar popups set override_redirect and are not candidates
                // for the main window.
                if (created->parent == Root && created->override_redirect == 0) {
                    // Attached at creation, not at mapping, so that an early first drawing is less
                    // likely to be missed. The title may not be set yet, so every candidate gets a
                    // damage object.
                    const xcb_damage_damage_t damage = xcb_generate_id(Connection);
                    // At this level the server reports when the damaged area stops being empty.
                    // Nothing here empties it again, so a window reports once, which is enough for
                    // its first drawing.
                    xcb_damage_create(Connection, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    damages[created->window] = damage;
                    // Polling for events does not send buffered requests, so without the flush the
                    // damage object might not exist when the window is drawn.
                    xcb_flush(Connection);
                }
            } else if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
                const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                // The first match is kept for the rest of the run; helper windows with another
                // title are passed over.
                if (mapped->override_redirect == 0 && damages.count(mapped->window) != 0
                    && Title(mapped->window) == options.Title) {
                    window = mapped->window;
                    result.MappedMs = MillisecondsBetween(start, now);
                }
            } else if (type == DamageEvent) {
                const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                // Until a mapped window has been chosen, damage to any candidate is ignored.
                if (damaged->drawable == window && !painted) {
                    painted = now;
                    result.PaintedMs = MillisecondsBetween(start, now);
                }
            }
            // xcb hands over each event as allocated memory that the caller must free.
            free(event);
        }
        const TClock::time_point now = TClock::now();
        // Waiting lets memory use after the first frame enter the peak: a window painted at 180 ms
        // is closed at 480 ms at the earliest with the default of 300. The flag keeps the request
        // from being sent twice.
        if (painted && !closed && now - *painted >= std::chrono::milliseconds(options.SettleMs)) {
            Close(window);
            closed = true;
        }
        // wait4 returns 0 while the child runs. Once it has ended, the call reaps it and fills in
        // the usage of this child alone, whereas getrusage for children would give the maximum
        // over all earlier runs too.
        if (wait4(child, &status, WNOHANG, &usage) == child)
            exited = true;
        else if (now > deadline) {
            kill(child, SIGKILL);
            // The blocking wait after SIGKILL reaps the child, so that no zombie is left behind
            // for later runs.
            wait4(child, &status, 0, &usage);
            result.Error = closed ? "the program did not end when its window was closed"
                                  : "no window titled \"" + options.Title + "\" was mapped and painted in time";
            return result;
        }
    }
    // Linux gives ru_maxrss in KiB, so no conversion is needed.
    result.PeakRssKiB = static_cast<double>(usage.ru_maxrss);
    // A death by signal is mapped as shells do it: signal 11 gives 128 + 11 = 139, which the check
    // below then reports as a failure.
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // The missing paint is tested first, so a program that fails early is described by that and
    // not by its status.
    if (!painted)
        result.Error = "the program ended before its window was painted";
    else if (result.ExitCode != 0)
        result.Error = "the program ended with status " + std::to_string(result.ExitCode);
    return result;
}

// `values` must not be empty, since the minimum and maximum are dereferenced; Compare ensures it
// with at least one recorded run. The scale applies only to the output: 51200 KiB times 1/1024
// prints as 50.0 MiB.
std::string Spread(const std::vector<double>& values, double scale, const char* unit)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    char text[96];
    std::snprintf(text, sizeof text, "%.1f %s [%.1f - %.1f]", Median(values) * scale, unit, *low * scale,
                  *high * scale);
    return text;
}

// Returns 2, which tells a wrong call apart from a failed run, which gives 1.
int Usage()
{
    std::fprintf(
        stderr,
        "usage: orfelka-bench-process once [--title T] [--settle-ms N] [--timeout-s N] -- COMMAND [ARGS...]\n"
        "       orfelka-bench-process compare [--runs N] [--warmup N] [--title T] [--raw FILE] PROGRAM FLOOR...\n");
    return 2;
}

// Quiet stays false here, so the command's own output remains visible beside the figures.
int Once(TDisplay& display, const TRunOptions& options, const std::vector<std::string>& command)
{
    const TRunResult run = display.Run(command, options);
    if (!run.Error.empty()) {
        std::fprintf(stderr, "orfelka-bench-process: %s\n", run.Error.c_str());
        return 1;
    }
    std::printf("mapped_ms=%.2f painted_ms=%.2f peak_rss_kib=%.0f\n", run.MappedMs, run.PaintedMs, run.PeakRssKiB);
    return 0;
}

// The floors' names in the tables: the first one is the same tree in plain
// Qt, a second one the label-and-pane anchor.
std::string FloorName(std::size_t index, std::size_t count)
{
    // `index` counts floors from 0 without the program, so a third floor has index 2 and is called
    // "floor 3".
    if (count == 1)
        return "floor";
    return index == 0 ? "same tree" : index == 1 ? "anchor" : "floor " + std::to_string(index + 1);
}

// Each side's results have the same length, and index i is the same round on every side; the
// pairwise figures rely on that. A single failed run ends the comparison before anything is
// printed or written.
int Compare(TDisplay& display, TRunOptions options, int runs, int warmup, const std::string& program,
            const std::vector<std::string>& floors, const std::string& rawPath)
{
    // `options` is a copy, so silencing the programs does not reach the caller.
    options.Quiet = true;
    // commands[0] is the program, the others the floors; results likewise.
    std::vector<std::string> commands{program};
    commands.insert(commands.end(), floors.begin(), floors.end());
    const std::size_t count = commands.size();
    std::vector<std::vector<TRunResult>> results(count);
    for (int i = 0; i < warmup + runs; ++i) {
        // Every round runs each once, the first of the round moving on by
        // one each time, so that no side always follows the same other.
        std::vector<TRunResult> round(count);
        for (std::size_t k = 0; k < count; ++k) {
            // With three commands round 0 runs 0, 1, 2 and round 1 runs 1, 2, 0. The result is
            // stored under the command's own index, so the running order does not affect the
            // columns.
            const std::size_t which = (k + static_cast<std::size_t>(i)) % count;
            round[which] = display.Run({commands[which]}, options);
            if (!round[which].Error.empty()) {
                std::fprintf(stderr, "orfelka-bench-process: %s: %s\n", commands[which].c_str(),
                             round[which].Error.c_str());
                return 1;
            }
        }
        // Warm-up rounds take part in the rotation and must succeed too; only their figures are
        // dropped.
        if (i >= warmup) {
            for (std::size_t k = 0; k < count; ++k)
                results[k].push_back(round[k]);
        }
    }

    // The pointer to member lets one function pull out any of the three figures.
    auto column = [](const std::vector<TRunResult>& side, double TRunResult::*field) {
        std::vector<double> values;
        for (const TRunResult& run : side)
            values.push_back(run.*field);
        return values;
    };
    // Compares within a round first and takes the median afterwards, so that a slow spell of the
    // machine falls on both sides of a pair. Program times 100, 200, 300 against 100, 100, 200
    // give the ratios 1, 2, 1.5 and the median 1.5, while dividing the medians would give 2.
    auto pairwise = [&](std::size_t floor, double TRunResult::*field, bool difference) {
        std::vector<double> values;
        for (std::size_t i = 0; i < results[0].size(); ++i) {
            const double a = results[0][i].*field;
            const double b = results[floor][i].*field;
            values.push_back(difference ? a - b : a / b);
        }
        return Median(values);
    };

    std::printf("\nProcess, Xvfb: %d runs of each by turns after %d unrecorded; median [min - max]\n", runs, warmup);
    std::printf("%-34s %-36s", "", "program");
    // Index 0 is the program, so the floors start at 1 and FloorName gets both numbers reduced by
    // one.
    for (std::size_t f = 1; f < count; ++f)
        std::printf(" %-36s", FloorName(f - 1, count - 1).c_str());
    std::printf("\n");
    struct TFigure {
        const char* Title;
        double TRunResult::*Field;
        double Scale;
        const char* Unit;
    };
    const TFigure figures[] = {{"Exec to window mapped", &TRunResult::MappedMs, 1.0, "ms"},
                               {"Exec to first frame drawn", &TRunResult::PaintedMs, 1.0, "ms"},
                               {"Peak resident memory", &TRunResult::PeakRssKiB, 1.0 / 1024.0, "MiB"}};
    for (const TFigure& figure : figures) {
        std::printf("%-34s %-36s", figure.Title,
                    Spread(column(results[0], figure.Field), figure.Scale, figure.Unit).c_str());
        for (std::size_t f = 1; f < count; ++f)
            std::printf(" %-36s", Spread(column(results[f], figure.Field), figure.Scale, figure.Unit).c_str());
        std::printf("\n");
    }
    std::printf("Program against each floor: median of the pairwise ratios (time), differences (memory)\n");
    for (std::size_t f = 1; f < count; ++f) {
        // Memory is shown as a signed difference in MiB, so a plus means that the program needs
        // more than the floor.
        std::printf("  %-12s mapped %.3f   first frame %.3f   memory %+.2f MiB\n", FloorName(f - 1, count - 1).c_str(),
                    pairwise(f, &TRunResult::MappedMs, false), pairwise(f, &TRunResult::PaintedMs, false),
                    pairwise(f, &TRunResult::PeakRssKiB, true) / 1024.0);
    }

    // Every run, and the medians, for bench/table.sh and for a later look.
    if (!rawPath.empty()) {
        // The tables are already on stdout by now; a file that cannot be opened still makes the
        // exit status 1.
        FILE* raw = std::fopen(rawPath.c_str(), "w");
        if (raw == nullptr) {
            std::fprintf(stderr, "orfelka-bench-process: cannot write %s\n", rawPath.c_str());
            return 1;
        }
        // The first word of a line tells its kind: "run", "median" or "pairwise". Memory stays in
        // KiB here, unlike in the printed tables.
        std::fprintf(raw, "# side run mapped_ms painted_ms peak_rss_kib\n");
        for (std::size_t k = 0; k < count; ++k) {
            for (std::size_t i = 0; i < results[k].size(); ++i)
                std::fprintf(raw, "run %s %zu %.3f %.3f %.0f\n", commands[k].c_str(), i, results[k][i].MappedMs,
                             results[k][i].PaintedMs, results[k][i].PeakRssKiB);
        }
        for (std::size_t k = 0; k < count; ++k)
            std::fprintf(raw, "median %s %.3f %.3f %.0f\n", commands[k].c_str(),
                         Median(column(results[k], &TRunResult::MappedMs)),
                         Median(column(results[k], &TRunResult::PaintedMs)),
                         Median(column(results[k], &TRunResult::PeakRssKiB)));
        for (std::size_t f = 1; f < count; ++f)
            std::fprintf(raw, "pairwise %s %.4f %.4f %.0f\n", commands[f].c_str(),
                         pairwise(f, &TRunResult::MappedMs, false), pairwise(f, &TRunResult::PaintedMs, false),
                         pairwise(f, &TRunResult::PeakRssKiB, true));
        std::fclose(raw);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string mode = argv[1];
    TRunOptions options;
    int runs = 21;
    int warmup = 2;
    std::string rawPath;
    std::vector<std::string> rest;
    int i = 2;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures `i` by reference and moves it on, so the loop does not read the value as
        // another argument. A missing value becomes an empty string, which atoi reads as 0;
        // "--runs" at the very end therefore gives max(1, 0) = 1.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        // What follows belongs to the command, even words that begin with dashes.
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--title")
            options.Title = value();
        else if (arg == "--settle-ms")
            options.SettleMs = std::atoi(value().c_str());
        else if (arg == "--timeout-s")
            options.TimeoutS = std::atoi(value().c_str());
        else if (arg == "--runs")
            runs = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--raw")
            rawPath = value();
        else if (arg == "--warmup")
            warmup = std::max(0, std::atoi(value().c_str()));
        else if (arg.rfind("--", 0) == 0)
            return Usage();
        else
            rest.push_back(arg);
    }
    // Continues after the "--"; without one, `i` already equals argc and nothing is added.
    for (; i < argc; ++i)
        rest.emplace_back(argv[i]);

    try {
        TDisplay display;
        if (mode == "once" && !rest.empty())
            return Once(display, options, rest);
        // Needs the program and at least one floor, so a ratio always has something to compare
        // with.
        if (mode == "compare" && rest.size() >= 2)
            return Compare(display, options, runs, warmup, rest[0],
                           std::vector<std::string>(rest.begin() + 1, rest.end()), rawPath);
    } catch (const std::exception& error) {
        // Takes what the display's constructor throws when there is no X server or no DAMAGE
        // extension.
        std::fprintf(stderr, "orfelka-bench-process: %s\n", error.what());
        return 1;
    }
    // Reached for an unknown mode or too few operands.
    return Usage();
}
