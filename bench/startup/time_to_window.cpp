// Times a program's start to its first window, as a user at the screen sees it: starts
// the program and listens to the X server (no polling, so the measurement takes no
// processor time from the program it measures) for the moment a top-level window whose
// title holds CAPTION is mapped, and for the first drawing into that window.
// Prints "MAPPED_MS DRAWN_MS CPU_MS RSS_KB" (the processor time the program used and its
// resident memory once its window is drawn; the processor time hardly changes when other
// work shares the machine, the wall times do), then ends the program. Exit status 1 when the window does not show
// within 30 s. Usage: qiming-bench-time-to-window CAPTION PROGRAM [ARGUMENT...]
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGiveUpAfter = std::chrono::seconds(30);

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::char_traits<char>::length(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string Title(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, 1024), nullptr), &std::free);
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

bool TitleHolds(xcb_connection_t* x, xcb_window_t window, const std::string& caption, xcb_atom_t netName,
                xcb_atom_t utf8) {
    return Title(x, window, netName, utf8).find(caption) != std::string::npos ||
           Title(x, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY).find(caption) != std::string::npos;
}

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// Processor time of all the process's threads so far, in nanoseconds precision (the first
// field of each /proc/PID/task/TID/schedstat).
long ProcessorMilliseconds(pid_t pid) {
    long long nanoseconds = 0;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        long long onProcessor = 0;
        if (std::ifstream(task.path() / "schedstat") >> onProcessor)
            nanoseconds += onProcessor;
    }
    return static_cast<long>(nanoseconds / 1000000);
}

long Milliseconds(Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }

struct Timing {
    long mappedMs = 0;
    long drawnMs = 0;
};

// Waits for the captioned window of the started program; nullopt when it never shows.
std::optional<Timing> WaitForWindow(xcb_connection_t* x, pid_t program, Clock::time_point started,
                                    const std::string& caption, uint8_t damageEvent) {
    const xcb_atom_t netName = Atom(x, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(x, "UTF8_STRING");
    xcb_window_t window = XCB_WINDOW_NONE;
    Timing timing;
    pollfd socket{xcb_get_file_descriptor(x), POLLIN, 0};
    while (Clock::now() - started < kGiveUpAfter) {
        if (waitpid(program, nullptr, WNOHANG) == program)
            return std::nullopt;
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const auto now = Clock::now();
            const uint8_t type = event->response_type & 0x7F;
            if (type == XCB_MAP_NOTIFY && window == XCB_WINDOW_NONE) {
                const xcb_window_t mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
                if (TitleHolds(x, mapped, caption, netName, utf8)) {
                    window = mapped;
                    timing.mappedMs = Milliseconds(now - started);
                    xcb_damage_create(x, xcb_generate_id(x), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(x);
                }
            } else if (type == damageEvent + XCB_DAMAGE_NOTIFY &&
                       reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == window) {
                timing.drawnMs = Milliseconds(now - started);
                std::free(event);
                return timing;
            }
            std::free(event);
        }
        poll(&socket, 1, 100);
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CAPTION PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot reach the X server named by DISPLAY\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        std::fprintf(stderr, "the X server lacks the DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const auto started = Clock::now();
    pid_t program = 0;
    if (posix_spawnp(&program, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[2]);
        return 2;
    }
    const std::optional<Timing> timing = WaitForWindow(x, program, started, argv[1], damage->first_event);
    const long processor = timing ? ProcessorMilliseconds(program) : 0;
    const long resident = timing ? ResidentKilobytes(program) : 0;
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    xcb_disconnect(x);
    if (!timing) {
        std::fprintf(stderr, "no window titled \"%s\" showed\n", argv[1]);
        return 1;
    }
    std::printf("%ld %ld %ld %ld\n", timing->mappedMs, timing->drawnMs, processor, resident);
    return 0;
}
