// Starts one program on the X display and reports, in milliseconds from the moment it was
// started, when its first window was mapped and when each line it printed arrived:
//     mapped <ms>
//     line <ms> <the line>
//     rss-kb <n>          (only with --kill-after: its memory just before it is ended)
//     exit <code>
// The X server sends us every top-level map on the root window, so the display should be a
// private one (the startup-x11 script starts its own Xvfb).
//
//   bench_x11launch [--kill-after <ms after the first map>] [--timeout <ms>] -- program args...
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

long residentKb(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE *f = std::fopen(path.c_str(), "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(f);
    return kb;
}
}

int main(int argc, char **argv)
{
    double killAfter = -1;
    double timeout = 60000;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--kill-after") == 0 && first + 1 < argc)
            killAfter = std::atof(argv[++first]);
        else if (std::strcmp(argv[first], "--timeout") == 0 && first + 1 < argc)
            timeout = std::atof(argv[++first]);
        else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        } else
            break;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: bench_x11launch [--kill-after ms] [--timeout ms] -- program args...\n");
        return 2;
    }

    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "bench_x11launch: cannot open the X display\n");
        return 2;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    // A round trip: the server has taken the mask before the program starts.
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    int out[2];
    if (pipe(out) != 0)
        return 2;
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        dup2(out[1], STDOUT_FILENO);
        close(out[1]);
        execvp(argv[first], argv + first);
        std::perror("bench_x11launch: exec");
        _exit(127);
    }
    close(out[1]);
    fcntl(out[0], F_SETFL, O_NONBLOCK);

    double mapped = -1;
    std::string pending;
    bool outputOpen = true;
    int status = 0;
    bool ended = false;
    while (!ended) {
        const double now = nowMs();
        if (now - start > timeout) {
            std::printf("timeout %.1f\n", now - start);
            break;
        }
        if (killAfter >= 0 && mapped >= 0 && now - start - mapped > killAfter) {
            std::printf("rss-kb %ld\n", residentKb(pid));
            break;
        }
        pollfd fds[2] = {{xcb_get_file_descriptor(x), POLLIN, 0}, {out[0], POLLIN, 0}};
        poll(fds, outputOpen ? 2 : 1, 5);
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && mapped < 0) {
                mapped = nowMs() - start;
                std::printf("mapped %.1f\n", mapped);
            }
            free(event);
        }
        if (outputOpen) {
            char buf[4096];
            ssize_t n;
            while ((n = read(out[0], buf, sizeof buf)) > 0) {
                const double at = nowMs() - start;
                pending.append(buf, size_t(n));
                size_t eol;
                while ((eol = pending.find('\n')) != std::string::npos) {
                    std::printf("line %.1f %s\n", at, pending.substr(0, eol).c_str());
                    pending.erase(0, eol + 1);
                }
            }
            if (n == 0)
                outputOpen = false;
        }
        std::fflush(stdout);
        if (waitpid(pid, &status, WNOHANG) == pid)
            ended = true;
    }
    if (!ended) {
        kill(pid, SIGTERM);
        for (int i = 0; i < 200 && !ended; ++i) {
            ended = waitpid(pid, &status, WNOHANG) == pid;
            if (!ended)
                usleep(10000);
        }
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    std::printf("exit %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    xcb_disconnect(x);
    return 0;
}
