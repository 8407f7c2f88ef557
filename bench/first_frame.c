/* Starts a command and reports, from outside it, how long it took until its
 * top-level window was mapped and first drawn (XDamage), then asks the
 * window to close (WM_DELETE_WINDOW) and reports the command's peak memory.
 *
 *   first_frame COMMAND [ARGS...]
 *   prints: first_frame_ms=<ms> cpu_ms=<ms> max_rss_kb=<kB> exit=<code>
 *
 * cpu_ms is the processor time all the command's threads had used by the
 * first frame (Linux schedstat): it tells computing from waiting.
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define MAX_WINDOWS 64

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static double cpu_ms(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR *tasks = opendir(path);
    if (!tasks)
        return -1;
    unsigned long long total_ns = 0;
    struct dirent *task;
    while ((task = readdir(tasks))) {
        if (task->d_name[0] == '.')
            continue;
        char stat_path[512];
        snprintf(stat_path, sizeof stat_path, "%s/%s/schedstat", path, task->d_name);
        FILE *stat = fopen(stat_path, "r");
        if (!stat)
            continue; /* the thread has just ended */
        unsigned long long ns = 0;
        if (fscanf(stat, "%llu", &ns) == 1)
            total_ns += ns;
        fclose(stat);
    }
    closedir(tasks);
    return total_ns / 1e6;
}

static int ignore_errors(Display *display, XErrorEvent *error)
{
    (void)display;
    (void)error;
    return 0; /* windows may vanish between our requests */
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s COMMAND [ARGS...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "first_frame: cannot open display\n");
        return 2;
    }
    int damage_event, damage_error;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
        fprintf(stderr, "first_frame: no XDamage extension\n");
        return 2;
    }
    XSetErrorHandler(ignore_errors);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    Window windows[MAX_WINDOWS];
    int mapped[MAX_WINDOWS];
    int count = 0;
    Window shown = 0;
    double first_frame = -1;
    double first_frame_cpu = -1;
    while (first_frame < 0) {
        if (!XPending(display)) {
            struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
            if (poll(&fd, 1, 20000) <= 0) {
                fprintf(stderr, "first_frame: no frame within 20 s\n");
                kill(child, SIGKILL);
                return 1;
            }
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root && count < MAX_WINDOWS) {
            /* Watch every new top-level window from its birth on. */
            windows[count] = event.xcreatewindow.window;
            mapped[count] = 0;
            XDamageCreate(display, windows[count], XDamageReportNonEmpty);
            count++;
        } else if (event.type == MapNotify) {
            for (int i = 0; i < count; i++)
                if (windows[i] == event.xmap.window)
                    mapped[i] = 1;
        } else if (event.type == damage_event + XDamageNotify) {
            XDamageNotifyEvent *damage = (XDamageNotifyEvent *)&event;
            for (int i = 0; i < count; i++) {
                if (windows[i] == damage->drawable && mapped[i]) {
                    first_frame = now_ms() - start;
                    first_frame_cpu = cpu_ms(child);
                    shown = windows[i];
                }
            }
        }
    }

    /* Close it the way a window manager does. */
    XEvent close = {0};
    close.xclient.type = ClientMessage;
    close.xclient.window = shown;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, shown, False, NoEventMask, &close);
    XFlush(display);

    int status = 0;
    struct rusage usage;
    if (wait4(child, &status, 0, &usage) < 0) {
        perror("first_frame: wait4");
        return 1;
    }
    printf("first_frame_ms=%.1f cpu_ms=%.1f max_rss_kb=%ld exit=%d\n", first_frame,
           first_frame_cpu, usage.ru_maxrss,
           WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    XCloseDisplay(display);
    return 0;
}
