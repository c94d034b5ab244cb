// Start-up measured from outside: exec → the first large area the X server sees drawn.
// No polling and nothing inside the measured program: the damage extension reports every
// drawing on the screen, and the first rectangle of at least 200 x 200 pixels after the exec is
// the program's first painted window. Programs are run interleaved, the first one rotating.
//   bench_first_damage [--rounds N] -- PROGRAM [ARGS…] -- PROGRAM [ARGS…] …
// Prints, per program, the median wall time and process CPU time (all threads, read when the
// damage arrives) with their p10–p90, and the ratios against the last program (the reference). Run it under Xvfb with a window manager.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[std::size_t(q * double(v.size() - 1) + 0.5)];
}

// CPU time of all threads of `pid` so far, in ms: the scheduler's own count, to the nanosecond.
double processCpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return 0;
    double ns = 0;
    while (const dirent* task = readdir(dir)) {
        if (task->d_name[0] == '.')
            continue;
        if (FILE* f = std::fopen((tasks + "/" + task->d_name + "/schedstat").c_str(), "r")) {
            unsigned long long onCpu = 0;
            if (std::fscanf(f, "%llu", &onCpu) == 1)
                ns += double(onCpu);
            std::fclose(f);
        }
    }
    closedir(dir);
    return ns / 1e6;
}

struct Run {
    double wallMs = -1;
    double cpuMs = 0;
};

// One run: fork, exec, wait for the first large damage, end the child.
Run runOnce(Display* dpy, int damageEvent, const std::vector<char*>& argv)
{
    while (XPending(dpy)) { // what earlier runs left behind
        XEvent e;
        XNextEvent(dpy, &e);
    }
    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        // What the programs print would mix with the figures.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0)
            dup2(quiet, STDOUT_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    Run run;
    double& found = run.wallMs;
    const int fd = ConnectionNumber(dpy);
    while (found < 0 && nowMs() - start < 10000) {
        while (found < 0 && XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type != damageEvent + XDamageNotify)
                continue;
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            if (d.area.width >= 200 && d.area.height >= 200) {
                found = nowMs() - start;
                run.cpuMs = processCpuMs(child);
            }
        }
        pollfd p{fd, POLLIN, 0};
        if (found < 0)
            poll(&p, 1, 100);
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    usleep(300000); // the window manager settles and the screen is redrawn before the next run
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 15;
    std::vector<std::vector<char*>> programs;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--"))
            programs.emplace_back();
        else if (!programs.empty())
            programs.back().push_back(argv[i]);
    }
    for (auto& p : programs)
        p.push_back(nullptr);
    if (programs.size() < 1 || rounds < 1) {
        std::fprintf(stderr, "usage: bench_first_damage [--rounds N] -- PROGRAM [ARGS] -- PROGRAM [ARGS] ...\n");
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!dpy || !XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "bench_first_damage: no X display with the damage extension\n");
        return 1;
    }
    XDamageCreate(dpy, DefaultRootWindow(dpy), XDamageReportRawRectangles);
    XSync(dpy, False);

    const std::size_t n = programs.size();
    std::vector<std::vector<double>> ms(n), ratio(n), cpu(n), cpuRatio(n);
    for (int r = 0; r < rounds; ++r) {
        std::vector<Run> got(n);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = (k + std::size_t(r)) % n;
            got[i] = runOnce(dpy, damageEvent, programs[i]);
        }
        if (std::any_of(got.begin(), got.end(), [](const Run& v) { return v.wallMs < 0; })) {
            std::fprintf(stderr, "round %d: a program painted nothing within 10 s\n", r + 1);
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) {
            ms[i].push_back(got[i].wallMs);
            ratio[i].push_back(got[i].wallMs / got[n - 1].wallMs);
            cpu[i].push_back(got[i].cpuMs);
            cpuRatio[i].push_back(got[i].cpuMs / got[n - 1].cpuMs);
        }
    }
    if (ms[0].empty())
        return 1;
    std::printf("%zu rounds; against the last program: the median of the rounds' ratios, and the ratio of the medians\n",
                ms[0].size());
    for (std::size_t i = 0; i < n; ++i) {
        std::printf("%d %s\n", int(i + 1), programs[i][0]);
        std::printf("   wall %6.1f ms (p10 %.1f, p90 %.1f)  %.2fx  %.2fx\n", quantile(ms[i], 0.5), quantile(ms[i], 0.1),
                    quantile(ms[i], 0.9), quantile(ratio[i], 0.5), quantile(ms[i], 0.5) / quantile(ms[n - 1], 0.5));
        std::printf("   cpu  %6.1f ms (p10 %.1f, p90 %.1f)  %.2fx  %.2fx\n", quantile(cpu[i], 0.5), quantile(cpu[i], 0.1),
                    quantile(cpu[i], 0.9), quantile(cpuRatio[i], 0.5), quantile(cpu[i], 0.5) / quantile(cpu[n - 1], 0.5));
    }
    return 0;
}
