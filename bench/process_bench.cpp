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
//   orfelka-bench-process compare [--runs N] [--warmup N] [--title T] PROGRAM FLOOR
//
// `compare` runs program and floor by turns (the order flipping every pair),
// after `warmup` unrecorded runs of each, and prints medians and the median
// of the pairwise ratios. It exits non-zero only when a run fails; a missed
// target is reported, not failed.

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

struct TRunResult {
    double MappedMs = NAN;
    double PaintedMs = NAN;
    double PeakRssKiB = NAN;
    int ExitCode = -1;
    std::string Error;
};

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
        if (xcb_connection_has_error(Connection) != 0)
            throw std::runtime_error("cannot connect to the X server (is DISPLAY set?)");
        Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(Connection, Root, XCB_CW_EVENT_MASK, &mask);

        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(Connection, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0)
            throw std::runtime_error("the X server has no DAMAGE extension");
        DamageEvent = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
        free(xcb_damage_query_version_reply(Connection, xcb_damage_query_version(Connection, 1, 1), nullptr));

        NetWmName = Atom("_NET_WM_NAME");
        Utf8String = Atom("UTF8_STRING");
        WmProtocols = Atom("WM_PROTOCOLS");
        WmDeleteWindow = Atom("WM_DELETE_WINDOW");
        xcb_flush(Connection);
    }

    ~TDisplay() { xcb_disconnect(Connection); }

    TDisplay(const TDisplay&) = delete;
    TDisplay& operator=(const TDisplay&) = delete;

    TRunResult Run(const std::vector<std::string>& command, const TRunOptions& options);

private:
    xcb_atom_t Atom(const char* name)
    {
        const auto cookie = xcb_intern_atom(Connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(Connection, cookie, nullptr), &free);
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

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

    void Close(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = WmProtocols;
        message.data.data32[0] = WmDeleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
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

TRunResult TDisplay::Run(const std::vector<std::string>& command, const TRunOptions& options)
{
    TRunResult result;
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const TClock::time_point start = TClock::now();
    const pid_t child = fork();
    if (child < 0) {
        result.Error = "fork failed";
        return result;
    }
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (options.Quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }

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
        poll(&watch, 1, 2);
        while (xcb_generic_event_t* event = xcb_poll_for_event(Connection)) {
            const TClock::time_point now = TClock::now();
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (created->parent == Root && created->override_redirect == 0) {
                    const xcb_damage_damage_t damage = xcb_generate_id(Connection);
                    xcb_damage_create(Connection, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    damages[created->window] = damage;
                    xcb_flush(Connection);
                }
            } else if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
                const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (mapped->override_redirect == 0 && damages.count(mapped->window) != 0
                    && Title(mapped->window) == options.Title) {
                    window = mapped->window;
                    result.MappedMs = MillisecondsBetween(start, now);
                }
            } else if (type == DamageEvent) {
                const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (damaged->drawable == window && !painted) {
                    painted = now;
                    result.PaintedMs = MillisecondsBetween(start, now);
                }
            }
            free(event);
        }
        const TClock::time_point now = TClock::now();
        if (painted && !closed && now - *painted >= std::chrono::milliseconds(options.SettleMs)) {
            Close(window);
            closed = true;
        }
        if (wait4(child, &status, WNOHANG, &usage) == child)
            exited = true;
        else if (now > deadline) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            result.Error = closed ? "the program did not end when its window was closed"
                                  : "no window titled \"" + options.Title + "\" was mapped and painted in time";
            return result;
        }
    }
    result.PeakRssKiB = static_cast<double>(usage.ru_maxrss);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (!painted)
        result.Error = "the program ended before its window was painted";
    else if (result.ExitCode != 0)
        result.Error = "the program ended with status " + std::to_string(result.ExitCode);
    return result;
}

std::string Spread(const std::vector<double>& values, double scale, const char* unit)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    char text[96];
    std::snprintf(text, sizeof text, "%.1f %s [%.1f - %.1f]", Median(values) * scale, unit, *low * scale,
                  *high * scale);
    return text;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: orfelka-bench-process once [--title T] [--settle-ms N] [--timeout-s N] -- COMMAND [ARGS...]\n"
                 "       orfelka-bench-process compare [--runs N] [--warmup N] [--title T] PROGRAM FLOOR\n");
    return 2;
}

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

int Compare(TDisplay& display, TRunOptions options, int runs, int warmup, const std::string& program,
            const std::string& floor)
{
    options.Quiet = true;
    std::vector<TRunResult> programRuns;
    std::vector<TRunResult> floorRuns;
    for (int i = 0; i < warmup + runs; ++i) {
        const bool programFirst = i % 2 == 1;
        TRunResult first = display.Run({programFirst ? program : floor}, options);
        TRunResult second = display.Run({programFirst ? floor : program}, options);
        TRunResult& programRun = programFirst ? first : second;
        TRunResult& floorRun = programFirst ? second : first;
        for (const TRunResult* run : {&programRun, &floorRun}) {
            if (!run->Error.empty()) {
                std::fprintf(stderr, "orfelka-bench-process: %s: %s\n",
                             run == &programRun ? program.c_str() : floor.c_str(), run->Error.c_str());
                return 1;
            }
        }
        if (i >= warmup) {
            programRuns.push_back(programRun);
            floorRuns.push_back(floorRun);
        }
    }

    auto column = [](const std::vector<TRunResult>& results, double TRunResult::* field) {
        std::vector<double> values;
        for (const TRunResult& run : results)
            values.push_back(run.*field);
        return values;
    };
    auto pairwise = [&](double TRunResult::* field, bool difference) {
        std::vector<double> values;
        for (std::size_t i = 0; i < programRuns.size(); ++i)
            values.push_back(difference ? programRuns[i].*field - floorRuns[i].*field
                                        : programRuns[i].*field / floorRuns[i].*field);
        return Median(values);
    };

    std::printf("\nProcess, Xvfb: %d runs of each by turns after %d unrecorded; median [min - max]\n", runs, warmup);
    std::printf("%-34s %-36s %-36s %10s %s\n", "", "program", "floor", "pairwise", "target");
    const double mapped = pairwise(&TRunResult::MappedMs, false);
    std::printf("%-34s %-36s %-36s %10.3f <= 1.15 %s\n", "Exec to window mapped",
                Spread(column(programRuns, &TRunResult::MappedMs), 1.0, "ms").c_str(),
                Spread(column(floorRuns, &TRunResult::MappedMs), 1.0, "ms").c_str(), mapped,
                mapped <= 1.15 ? "met" : "MISSED");
    const double paintedRatio = pairwise(&TRunResult::PaintedMs, false);
    std::printf("%-34s %-36s %-36s %10.3f\n", "Exec to first frame drawn",
                Spread(column(programRuns, &TRunResult::PaintedMs), 1.0, "ms").c_str(),
                Spread(column(floorRuns, &TRunResult::PaintedMs), 1.0, "ms").c_str(), paintedRatio);
    const double extraMiB = pairwise(&TRunResult::PeakRssKiB, true) / 1024.0;
    char extra[32];
    std::snprintf(extra, sizeof extra, "%+.2f MiB", extraMiB);
    std::printf("%-34s %-36s %-36s %10s <= +3 MiB %s\n", "Peak resident memory",
                Spread(column(programRuns, &TRunResult::PeakRssKiB), 1.0 / 1024.0, "MiB").c_str(),
                Spread(column(floorRuns, &TRunResult::PeakRssKiB), 1.0 / 1024.0, "MiB").c_str(), extra,
                extraMiB <= 3.0 ? "met" : "MISSED");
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
    std::vector<std::string> rest;
    int i = 2;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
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
        else if (arg == "--warmup")
            warmup = std::max(0, std::atoi(value().c_str()));
        else if (arg.rfind("--", 0) == 0)
            return Usage();
        else
            rest.push_back(arg);
    }
    for (; i < argc; ++i)
        rest.emplace_back(argv[i]);

    try {
        TDisplay display;
        if (mode == "once" && !rest.empty())
            return Once(display, options, rest);
        if (mode == "compare" && rest.size() == 2)
            return Compare(display, options, runs, warmup, rest[0], rest[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orfelka-bench-process: %s\n", error.what());
        return 1;
    }
    return Usage();
}
