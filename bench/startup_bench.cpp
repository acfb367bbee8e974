// Start-up of the board against a bare frameless translucent Qt window, as
// whole processes on the X display this harness runs on (no window manager).
// The harness watches with plain xcb and no toolkit, so that what watching
// costs, both programs pay as little of as it can:
//   shown  launch to the MapNotify of the program's top-level window,
//   paint  launch to the first change of a 200 x 40 strip at the window's
//          centre, read from the screen every millisecond,
//   exit   paint, then Esc to the process's end; Esc goes through XTEST to
//          the window, focused 0.3 s after the paint,
//   peak   resident memory (VmHWM) at that moment, just before the Esc.
// Runs are interleaved so both programs see the same machine.
//   startup_bench BOARD MINIMAL [runs]
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr int kStripWidth = 200;
constexpr int kStripHeight = 40;
constexpr int kPollMs = 1;
// Time to settle after the first paint before the Esc.
constexpr double kSettleSeconds = 0.3;
constexpr double kStartLimitSeconds = 20;
constexpr double kExitLimitSeconds = 10;
constexpr xcb_keysym_t kEscapeKeysym = 0xff1b;

double seconds()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void sleepFor(double s)
{
    const timespec t{time_t(s), long((s - double(time_t(s))) * 1e9)};
    nanosleep(&t, nullptr);
}

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "startup_bench: %s\n", why.c_str());
    std::exit(1);
}

long peakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

struct Sample {
    double shownMs = 0;
    double paintMs = 0;
    double exitMs = 0;
    long peakKiB = 0;
    int exitCode = 0;
};

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The one connection to the X server: told of every top-level window that
// maps, reads rectangles of the screen, focuses and types.
class Observer {
public:
    Observer()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection))
            fail("cannot connect to the X display");
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        m_screen = screens.data;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_screen->root, XCB_CW_EVENT_MASK, &events);
        m_escape = keycodeOf(kEscapeKeysym);
        xcb_flush(m_connection);
    }
    ~Observer() { xcb_disconnect(m_connection); }
    Observer(const Observer &) = delete;
    Observer &operator=(const Observer &) = delete;

    // Drops the events that came before a run.
    void forgetEvents()
    {
        // A round trip: whatever the server sent before it is then in hand.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // Waits up to a poll period for a top-level window to map; returns it,
    // or 0.
    xcb_window_t waitForMap()
    {
        if (const xcb_window_t window = takeMapped())
            return window;
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        poll(&fd, 1, kPollMs);
        return takeMapped();
    }

    // The window's place on the root (there is no window manager to frame it).
    xcb_rectangle_t geometry(xcb_window_t window)
    {
        Reply<xcb_get_geometry_reply_t> reply(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr), &std::free);
        if (!reply)
            return {};
        return {reply->x, reply->y, reply->width, reply->height};
    }

    // The pixels of a rectangle of the screen.
    std::vector<uint8_t> read(const xcb_rectangle_t &r)
    {
        Reply<xcb_get_image_reply_t> reply(
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root, r.x, r.y,
                                              r.width, r.height, ~0u),
                                nullptr),
            &std::free);
        if (!reply)
            return {};
        const uint8_t *data = xcb_get_image_data(reply.get());
        return std::vector<uint8_t>(data, data + xcb_get_image_data_length(reply.get()));
    }

    xcb_rectangle_t screen() const { return {0, 0, m_screen->width_in_pixels, m_screen->height_in_pixels}; }

    // Gives the window the keyboard (nothing else would) and presses Esc.
    void pressEscape(xcb_window_t window)
    {
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_test_fake_input(m_connection, XCB_KEY_PRESS, m_escape, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, m_escape, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_connection);
    }

private:
    // The first window among the events that have come that was mapped.
    xcb_window_t takeMapped()
    {
        xcb_window_t mapped = 0;
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if (!mapped && (event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                mapped = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            std::free(event);
        }
        return mapped;
    }

    xcb_keycode_t keycodeOf(xcb_keysym_t keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        Reply<xcb_get_keyboard_mapping_reply_t> reply(
            xcb_get_keyboard_mapping_reply(
                m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count), nullptr),
            &std::free);
        if (!reply)
            fail("cannot read the keyboard mapping");
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(reply.get());
        const int perKeycode = reply->keysyms_per_keycode;
        for (int i = 0; i < count * perKeycode; ++i) {
            if (keysyms[i] == keysym)
                return xcb_keycode_t(setup->min_keycode + i / perKeycode);
        }
        fail("no key gives Escape");
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_screen_t *m_screen = nullptr;
    xcb_keycode_t m_escape = 0;
};

// The strip at the window's centre, cut from a picture of the whole screen.
std::vector<uint8_t> cut(const std::vector<uint8_t> &screenPixels, const xcb_rectangle_t &screen,
                         const xcb_rectangle_t &strip)
{
    const size_t pixelBytes = screenPixels.size() / (size_t(screen.width) * screen.height);
    const size_t rowBytes = size_t(strip.width) * pixelBytes;
    std::vector<uint8_t> pixels;
    pixels.reserve(rowBytes * strip.height);
    for (int y = strip.y; y < strip.y + strip.height; ++y) {
        const auto row = screenPixels.begin() + (size_t(y) * screen.width + strip.x) * pixelBytes;
        pixels.insert(pixels.end(), row, row + rowBytes);
    }
    return pixels;
}

xcb_rectangle_t stripAtCentre(const xcb_rectangle_t &window, const xcb_rectangle_t &screen)
{
    const int x = std::clamp(window.x + window.width / 2 - kStripWidth / 2, 0, screen.width - kStripWidth);
    const int y = std::clamp(window.y + window.height / 2 - kStripHeight / 2, 0, screen.height - kStripHeight);
    return {int16_t(x), int16_t(y), kStripWidth, kStripHeight};
}

pid_t launch(const char *program)
{
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *argv[] = {const_cast<char *>(program), nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (error)
        fail(std::string("cannot start ") + program + ": " + std::strerror(error));
    return pid;
}

// The exit code once the process has ended, or -1 while it runs.
int ended(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Sample runOnce(Observer &observer, const char *program)
{
    observer.forgetEvents();
    const xcb_rectangle_t screen = observer.screen();
    const std::vector<uint8_t> before = observer.read(screen);

    Sample sample;
    const double start = seconds();
    const pid_t pid = launch(program);
    auto since = [start] { return (seconds() - start) * 1000; };
    auto running = [&] {
        if (ended(pid) >= 0)
            fail(std::string(program) + " ended before it painted");
        if (seconds() - start > kStartLimitSeconds) {
            kill(pid, SIGKILL);
            fail(std::string(program) + " painted nothing in time");
        }
    };

    xcb_window_t window = 0;
    while (!(window = observer.waitForMap()))
        running();
    sample.shownMs = since();
    const xcb_rectangle_t strip = stripAtCentre(observer.geometry(window), screen);
    const std::vector<uint8_t> empty = cut(before, screen, strip);
    while (observer.read(strip) == empty) {
        running();
        sleepFor(kPollMs / 1000.0);
    }
    sample.paintMs = since();

    sleepFor(kSettleSeconds);
    sample.peakKiB = peakKiB(pid);
    const double escape = seconds();
    observer.pressEscape(window);
    while ((sample.exitCode = ended(pid)) < 0) {
        if (seconds() - escape > kExitLimitSeconds) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            fail(std::string(program) + " did not end on Esc");
        }
        sleepFor(kPollMs / 1000.0);
    }
    sample.exitMs = sample.paintMs + (seconds() - escape) * 1000;
    return sample;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void print(const char *name, const Sample &s)
{
    std::printf("  %-7s shown %6.1f  paint %6.1f  exit %6.1f ms  peak %6ld KiB  code %d", name, s.shownMs, s.paintMs,
                s.exitMs, s.peakKiB, s.exitCode);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench BOARD MINIMAL [runs]\n");
        return 2;
    }
    const char *board = argv[1];
    const char *minimal = argv[2];
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    Observer observer;

    std::vector<Sample> boardRuns, minimalRuns;
    runOnce(observer, board); // warm the caches for both
    runOnce(observer, minimal);
    for (int i = 0; i < runs; ++i) {
        boardRuns.push_back(runOnce(observer, board));
        minimalRuns.push_back(runOnce(observer, minimal));
        std::printf("run %2d:", i + 1);
        print("board", boardRuns.back());
        print(" minimal", minimalRuns.back());
        std::printf("\n");
    }
    auto column = [](const std::vector<Sample> &samples, auto field) {
        std::vector<double> v;
        for (const Sample &s : samples)
            v.push_back(double(s.*field));
        return median(v);
    };
    const double bs = column(boardRuns, &Sample::shownMs), ms = column(minimalRuns, &Sample::shownMs);
    const double bp = column(boardRuns, &Sample::paintMs), mp = column(minimalRuns, &Sample::paintMs);
    const double be = column(boardRuns, &Sample::exitMs), me = column(minimalRuns, &Sample::exitMs);
    const double bm = column(boardRuns, &Sample::peakKiB) / 1024, mm = column(minimalRuns, &Sample::peakKiB) / 1024;
    const bool allZero = std::all_of(boardRuns.begin(), boardRuns.end(), [](const Sample &s) { return s.exitCode == 0; });
    const std::string heading = "median of " + std::to_string(runs) + " runs";
    std::printf("%-22s %10s %10s   ratio / difference\n", heading.c_str(), "board", "minimal");
    std::printf("launch to MapNotify    %7.1f ms %7.1f ms   x %.2f\n", bs, ms, bs / ms);
    std::printf("launch to first paint  %7.1f ms %7.1f ms   x %.2f\n", bp, mp, bp / mp);
    std::printf("launch to exit on Esc  %7.1f ms %7.1f ms   x %.2f\n", be, me, be / me);
    std::printf("peak resident memory   %6.1f MiB %6.1f MiB   + %.1f MiB\n", bm, mm, bm - mm);
    std::printf("the board ended with exit code 0 %s\n", allZero ? "every time" : "NOT every time");
    return allZero ? 0 : 1;
}
