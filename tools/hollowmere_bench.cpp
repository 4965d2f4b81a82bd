// Measures the desktop game as a player meets it: the real SDL backend on the real content, against a
// bare SDL window that does nothing but present, so the game's own cost stands out.
//
//     hollowmere-bench [--runs N] [--idle SECONDS] [--bare | --game] [--content DIR]
//
// Every run is a fresh process (the tool starts itself again with --child), so nothing cached in one
// run flatters the next; the figures printed are medians over the runs (default 5). Each child gets a
// fresh temporary data directory through XDG_DATA_HOME, removed afterwards, so a player's saves are
// never read or written. The game's runs find an options file ("save0") there, so the start goes
// straight to the title, windowed.
//
// Game figures:
//   first frame      launch (the parent's clock just before it starts the child) to the first present
//   title ready      launch to the first frame that drew the title with every picture at its wanted
//                    scale, nothing missing and nothing standing in
//   settled          launch to the moment no rasterisation is pending (off-screen walls included)
//   idle CPU         process CPU over wall time on the still title (--idle seconds, default 10)
//   frame figures    600 frames each of the title, of the title redrawn every frame (as while
//                    something moves) and of wall 0, unpaced: a frame's wall time, the part of it
//                    spent inside SDL_RenderPresent, the rest (the game's own work), the main
//                    thread's and the process's CPU, and operator new calls per frame
//   memory           VmRSS on the settled title, VmRSS and VmHWM once all four walls were shown;
//                    of it the scene renderer's textures (as uploaded; the driver's copies) and
//                    the clips' samples
// Bare figures: first frame, idle CPU (presenting at 60 Hz), VmRSS and VmHWM, of two bare windows:
// one with SDL's default renderer, one with the renderer the game picks (see window_renderer.h).
// HM_BENCH_SMAPS=PREFIX in the environment writes the game's /proc/self/smaps and the allocator's
// malloc_info on the title and after the four walls (PREFIX-title.smaps, PREFIX-walls.malloc.xml,
// ...), to see where the memory sits.
#include <SDL.h>
#include <dlfcn.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/game_manager.h"
#include "game_registry.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine.h"
#include "platform/engine_components.h"
#include "platform/io/content_loader.h"
#include "platform/runtime/scheduler.h"
#include "platform/sdl/game_start.h"
#include "platform/sdl/memory_tuning.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_renderer.h"

extern char** environ;

namespace fs = std::filesystem;

// ---- counting what the process does behind the frame's back -------------------------------------

namespace {
std::atomic<long long> gAllocations{0};  // operator new calls, every thread
std::atomic<long long> gPresents{0};     // SDL_RenderPresent calls
long long gFirstPresentNs = 0;           // CLOCK_MONOTONIC at the end of the first present, 0 before
long long gPresentNs = 0;                // time spent inside SDL_RenderPresent, main thread only

long long MonotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}
long long ThreadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}
long long ProcessCpuNs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ns = [](const timeval& v) { return (long long)v.tv_sec * 1000000000LL + (long long)v.tv_usec * 1000LL; };
    return ns(u.ru_utime) + ns(u.ru_stime);
}
}  // namespace

// The plain forms only: the array, nothrow and sized forms forward to these in the standard library.
// Kept out of line, so the compiler does not pair an inlined free with a new it cannot see into.
[[gnu::noinline]] void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// The backend and the bare window both present through here (this definition comes before SDL's
// own at link time), which times the first present and what presenting costs.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    long long start = MonotonicNs();
    if (real) real(renderer);
    long long end = MonotonicNs();
    gPresentNs += end - start;
    if (gPresents.fetch_add(1) == 0) gFirstPresentNs = end;
}

namespace {

SceneRenderer& ScenePart(SdlBackend& backend) { return backend.Drawing(); }
double& RefreshSeconds(SdlBackend& backend) { return backend.FramePacingSeconds(); }

const char* kUsage = "usage: hollowmere-bench [--runs N] [--idle SECONDS] [--bare | --game] [--content DIR]\n";
constexpr int kMeasuredFrames = 600;
constexpr double kWaitLimitSeconds = 120;  // a wait for rasters that runs longer than this gives up
constexpr float kTitleX = -3840, kWallStep = 3840;  // the camera's world x on the title and between walls

// kB of a "VmRSS:"-style line of /proc/self/status, -1 when missing.
long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0) return std::strtol(line.c_str() + n, nullptr, 10);
    return -1;
}

// With HM_BENCH_SMAPS=PREFIX set, copies /proc/self/smaps to PREFIX-<stage>.smaps (each run
// overwrites the last run's), for seeing which mappings the resident memory sits in.
void DumpSmaps(const char* stage) {
    const char* prefix = std::getenv("HM_BENCH_SMAPS");
    if (!prefix || !*prefix) return;
    std::ifstream in("/proc/self/smaps");
    std::ofstream out(std::string(prefix) + "-" + stage + ".smaps");
    out << in.rdbuf();
#ifdef __GLIBC__
    // And the allocator's view: what each arena holds in use and free.
    if (std::FILE* info = std::fopen((std::string(prefix) + "-" + stage + ".malloc.xml").c_str(), "w")) {
        malloc_info(0, info);
        std::fclose(info);
    }
#endif
}

// What the clip library's samples take, every "sfx/N" and "bgm/N" counted (the lists are dense).
size_t ClipBytes(const ClipLibrary& clips) {
    size_t bytes = 0;
    for (const char* prefix : {"sfx/", "bgm/"}) {
        for (int i = 0;; ++i) {
            ClipPtr clip = clips.Find(prefix + std::to_string(i));
            if (!clip) break;
            clip->Await();
            bytes += clip->Bytes();
        }
    }
    return bytes;
}

double Median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// ---- the child: one measured run ------------------------------------------------------------------

void Print(const char* name, double value) { std::printf("%s %.6g\n", name, value); }

double SinceLaunchMs(long long launchNs, long long ns) { return double(ns - launchNs) / 1e6; }

// CPU over wall time for `seconds` of frames, as a percentage of one core.
double IdleCpuPercent(double seconds, const std::function<void()>& frame) {
    long long wall0 = MonotonicNs(), cpu0 = ProcessCpuNs();
    while (double(MonotonicNs() - wall0) / 1e9 < seconds) frame();
    return 100.0 * double(ProcessCpuNs() - cpu0) / double(MonotonicNs() - wall0);
}

// A word about the run for the table's notes, not a figure.
void Note(const char* name, const char* text) { std::printf("note %s %s\n", name, text); }

void NoteRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) Note("renderer", info.name);
}

// Runs unpaced frames and prints their figures under `prefix`. With `redrawEach` every frame draws
// the scene and presents, as while something moves; otherwise only what changed is drawn.
void MeasureFrames(const char* prefix, Engine& engine, SdlBackend& backend, bool redrawEach = false) {
    double& refresh = RefreshSeconds(backend);
    double paced = refresh;
    refresh = 0;  // no sleep to the next refresh: a frame's wall time is its work
    std::vector<double> wall, present, work, cpu;
    long long allocations = 0, presents = gPresents;
    long long proc0 = ProcessCpuNs(), start = MonotonicNs();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        long long w0 = MonotonicNs(), c0 = ThreadCpuNs(), p0 = gPresentNs, a0 = gAllocations;
        if (redrawEach) backend.RequestRedraw();
        engine.Frame();
        long long w = MonotonicNs() - w0, p = gPresentNs - p0;
        allocations += gAllocations - a0;
        wall.push_back(double(w) / 1e3);
        present.push_back(double(p) / 1e3);
        work.push_back(double(w - p) / 1e3);
        cpu.push_back(double(ThreadCpuNs() - c0) / 1e3);
    }
    double procPerFrame = double(ProcessCpuNs() - proc0) / 1e3 / kMeasuredFrames;
    double elapsed = double(MonotonicNs() - start) / 1e9;
    refresh = paced;
    std::string p = prefix;
    Print((p + "_wall_us").c_str(), Median(wall));
    Print((p + "_wall_p95_us").c_str(), Percentile(wall, 0.95));
    Print((p + "_present_us").c_str(), Median(present));
    Print((p + "_work_us").c_str(), Median(work));
    Print((p + "_work_p95_us").c_str(), Percentile(work, 0.95));
    Print((p + "_thread_cpu_us").c_str(), Median(cpu));
    Print((p + "_process_cpu_us").c_str(), procPerFrame);
    Print((p + "_allocs_per_frame").c_str(), double(allocations) / kMeasuredFrames);
    Print((p + "_presents_per_s").c_str(), double(gPresents - presents) / elapsed);
}

int RunGameChild(const fs::path& content, long long launchNs, double idleSeconds) {
    // The start-up exactly as the game's main() does it.
    TuneAllocatorForDesktop();
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    GameStart launch(content, registry);
    if (!launch.Load()) return 1;
    SdlBackend& backend = launch.Backend();
    Engine& engine = launch.GetEngine();

    NoteRenderer(backend.Renderer());
    SceneRenderer& scene = ScenePart(backend);
    GameObject* camera = engine.GetScene().Find("/Main Camera");
    if (!camera) {
        std::fprintf(stderr, "hollowmere-bench: the scene has no /Main Camera\n");
        return 1;
    }
    auto frame = [&] {
        engine.Frame();
        launch.AfterFrame();
    };
    // Frames until the camera is at world x `x` and a frame drew everything it wanted; false on
    // giving up. `settled` also waits for the rasters of what is off-screen.
    auto waitFor = [&](float x, bool settled) {
        long long start = MonotonicNs();
        while (double(MonotonicNs() - start) / 1e9 < kWaitLimitSeconds && !engine.QuitRequested()) {
            long long presents = gPresents;
            frame();
            const auto& drawn = scene.LastFrame();
            bool there = std::abs(camera->Position().x - x) < 1;
            bool complete = gPresents > presents && drawn.items > 0 && drawn.missing == 0 && drawn.standIns == 0;
            if (there && (settled ? !scene.Busy() : complete)) return true;
        }
        return false;
    };

    while (gPresents == 0 && !engine.QuitRequested()) frame();
    Print("first_present_ms", SinceLaunchMs(launchNs, gFirstPresentNs));
    if (!waitFor(kTitleX, false)) return 1;
    Print("title_ready_ms", SinceLaunchMs(launchNs, MonotonicNs()));
    Print("startup_allocs", double(gAllocations));
    if (!waitFor(kTitleX, true)) return 1;
    Print("settled_ms", SinceLaunchMs(launchNs, MonotonicNs()));
    // The menu's own fade-in is over well within a second, but its last element appears 1.5 s into
    // the game; a title that is ready sooner than that would count it as idle work.
    IdleCpuPercent(1.0, frame);
    while (engine.Clock().now < 2.0 && !engine.QuitRequested()) frame();
    long long presents = gPresents;
    Print("idle_cpu_pct", IdleCpuPercent(idleSeconds, frame));
    Print("idle_presents_per_s", double(gPresents - presents) / idleSeconds);
    Print("rss_title_kb", double(StatusKb("VmRSS:")));
    Print("textures_title_kb", double(scene.TextureBytes()) / 1024);
    Print("clips_kb", double(ClipBytes(engine.Clips())) / 1024);
    DumpSmaps("title");

    MeasureFrames("title", engine, backend);
    MeasureFrames("title_redraw", engine, backend, true);

    GameManager* game = GameManager::instance;
    if (!game) {
        std::fprintf(stderr, "hollowmere-bench: no game manager in the scene\n");
        return 1;
    }
    long long moved = MonotonicNs();
    game->CameraMove(1, 0);
    if (!waitFor(0, false)) return 1;
    Print("wall0_ready_ms", double(MonotonicNs() - moved) / 1e6);
    waitFor(0, true);
    MeasureFrames("wall0", engine, backend);

    for (int wall = 1; wall < 4; ++wall) {
        game->CameraMove(1, 0);
        if (!waitFor(kWallStep * float(wall), true)) return 1;
    }
    Print("rss_walls_kb", double(StatusKb("VmRSS:")));
    Print("textures_walls_kb", double(scene.TextureBytes()) / 1024);
    DumpSmaps("walls");
    Print("hwm_walls_kb", double(StatusKb("VmHWM:")));
    return 0;
}

// A window, a renderer and a present loop at the display's pace: what any SDL game costs at least.
// With SDL's choice of renderer, or (ownChoice) with the one the game's backend picks.
int RunBareChild(long long launchNs, double idleSeconds, bool ownChoice) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "hollowmere-bench: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Hollowmere bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1920, 1080, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = nullptr;
    if (window && ownChoice) renderer = CreateWindowRenderer(window);
    if (window && !ownChoice) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "hollowmere-bench: %s\n", SDL_GetError());
        return 1;
    }
    // Paced like the backend: vsync does not block on a virtual display.
    auto frame = [&] {
        long long start = MonotonicNs();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        double left = 1.0 / 60 - double(MonotonicNs() - start) / 1e9;
        if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    };
    frame();
    Print("first_present_ms", SinceLaunchMs(launchNs, gFirstPresentNs));
    NoteRenderer(renderer);
    IdleCpuPercent(1.0, frame);
    long long presents = gPresents;
    Print("idle_cpu_pct", IdleCpuPercent(idleSeconds, frame));
    Print("idle_presents_per_s", double(gPresents - presents) / idleSeconds);
    Print("rss_kb", double(StatusKb("VmRSS:")));
    Print("hwm_kb", double(StatusKb("VmHWM:")));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// ---- the parent: runs, medians, the table -----------------------------------------------------------

using Figures = std::map<std::string, double>;
std::map<std::string, std::string> gNotes;  // "game renderer" and the like, the last run's

// Starts this binary again as a child in a fresh data directory and reads its figures; nothing
// when it failed.
std::optional<Figures> RunChild(const std::string& kind, const fs::path& content, double idleSeconds) {
    std::string templ = (fs::temp_directory_path() / "hollowmere-bench-XXXXXX").string();
    if (!mkdtemp(templ.data())) {
        std::perror("hollowmere-bench: mkdtemp");
        return std::nullopt;
    }
    fs::path data = templ;
    if (kind == "game") {
        // The options file: a language was chosen before, so the title comes up, windowed.
        fs::create_directories(data / "hollowmere");
        std::ofstream(data / "hollowmere" / "save0")
            << R"({"languageNumber":0,"resolutionPosX":-153.5,"masterVolume":0.0,"bgmVolume":-4.0,"effectVolume":0.0})";
    }
    int out[2];
    if (pipe(out) != 0) {
        std::perror("hollowmere-bench: pipe");
        fs::remove_all(data);
        return std::nullopt;
    }
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0) env.emplace_back(*e);
    env.push_back("XDG_DATA_HOME=" + data.string());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string idle = std::to_string(idleSeconds), contentArg = content.string();
    long long launch = MonotonicNs();
    std::string launchArg = std::to_string(launch);
    std::vector<char*> argv = {self.data(),       const_cast<char*>("--child"), const_cast<char*>(kind.c_str()),
                               const_cast<char*>("--content"), contentArg.data(), const_cast<char*>("--launch"),
                               launchArg.data(),  const_cast<char*>("--idle"), idle.data(), nullptr};
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    if (spawned == 0) {
        char buffer[4096];
        ssize_t n;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
    }
    close(out[0]);
    int status = 0;
    if (spawned == 0) waitpid(pid, &status, 0);
    fs::remove_all(data);
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "hollowmere-bench: the %s run failed\n", kind.c_str());
        return std::nullopt;
    }
    Figures figures;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name, rest;
        words >> name;
        if (name == "note") {
            words >> name;
            std::getline(words >> std::ws, rest);
            gNotes[kind + " " + name] = rest;
        } else if (double value; words >> value) {
            figures[name] = value;
        }
    }
    return figures;
}

Figures Medians(const std::vector<Figures>& runs) {
    std::map<std::string, std::vector<double>> all;
    for (const auto& run : runs)
        for (const auto& [name, value] : run) all[name].push_back(value);
    Figures medians;
    for (const auto& [name, values] : all) medians[name] = Median(values);
    return medians;
}

double Get(const Figures& f, const std::string& name) {
    auto it = f.find(name);
    return it == f.end() ? NAN : it->second;
}

// Two bare windows: SDL's own choice of renderer, and the game's (the same where the machine has
// graphics hardware; SDL's software renderer where it has none).
void PrintTable(const Figures& game, const Figures& bare, const Figures& own, size_t gameRuns, size_t bareRuns,
                double idleSeconds) {
    struct Row {
        const char* label;
        const char* unit;
        const char* gameKey;
        const char* bareKey;  // null: no bare counterpart
        double scale = 1;
    };
    const Row rows[] = {
        {"launch to first presented frame", "ms", "first_present_ms", "first_present_ms"},
        {"launch to interactive title", "ms", "title_ready_ms", nullptr},
        {"launch to every raster settled", "ms", "settled_ms", nullptr},
        {"idle CPU, still title", "% core", "idle_cpu_pct", "idle_cpu_pct"},
        {"presents per second, still title", "/s", "idle_presents_per_s", "idle_presents_per_s"},
        {"operator new calls, launch to title", "", "startup_allocs", nullptr},
        {"resident memory, title", "MiB", "rss_title_kb", "rss_kb", 1.0 / 1024},
        {"resident memory, four walls", "MiB", "rss_walls_kb", "rss_kb", 1.0 / 1024},
        {"  of it: textures, title", "MiB", "textures_title_kb", nullptr, 1.0 / 1024},
        {"  of it: textures, four walls", "MiB", "textures_walls_kb", nullptr, 1.0 / 1024},
        {"  of it: clips' samples", "MiB", "clips_kb", nullptr, 1.0 / 1024},
        {"peak resident memory, four walls", "MiB", "hwm_walls_kb", "hwm_kb", 1.0 / 1024},
        {"title: frame wall (unpaced)", "us", "title_wall_us", nullptr},
        {"title: frame wall p95", "us", "title_wall_p95_us", nullptr},
        {"title: in SDL_RenderPresent", "us", "title_present_us", nullptr},
        {"title: game work (wall - present)", "us", "title_work_us", nullptr},
        {"title: game work p95", "us", "title_work_p95_us", nullptr},
        {"title: main thread CPU", "us", "title_thread_cpu_us", nullptr},
        {"title: process CPU per frame", "us", "title_process_cpu_us", nullptr},
        {"title: allocations per frame", "", "title_allocs_per_frame", nullptr},
        {"title: presents per second", "/s", "title_presents_per_s", nullptr},
        {"title redrawn: frame wall (unpaced)", "us", "title_redraw_wall_us", nullptr},
        {"title redrawn: frame wall p95", "us", "title_redraw_wall_p95_us", nullptr},
        {"title redrawn: in SDL_RenderPresent", "us", "title_redraw_present_us", nullptr},
        {"title redrawn: game work", "us", "title_redraw_work_us", nullptr},
        {"title redrawn: game work p95", "us", "title_redraw_work_p95_us", nullptr},
        {"title redrawn: main thread CPU", "us", "title_redraw_thread_cpu_us", nullptr},
        {"title redrawn: process CPU per frame", "us", "title_redraw_process_cpu_us", nullptr},
        {"title redrawn: allocations per frame", "", "title_redraw_allocs_per_frame", nullptr},
        {"wall 0: ready after the move", "ms", "wall0_ready_ms", nullptr},
        {"wall 0: frame wall (unpaced)", "us", "wall0_wall_us", nullptr},
        {"wall 0: frame wall p95", "us", "wall0_wall_p95_us", nullptr},
        {"wall 0: in SDL_RenderPresent", "us", "wall0_present_us", nullptr},
        {"wall 0: game work (wall - present)", "us", "wall0_work_us", nullptr},
        {"wall 0: game work p95", "us", "wall0_work_p95_us", nullptr},
        {"wall 0: main thread CPU", "us", "wall0_thread_cpu_us", nullptr},
        {"wall 0: process CPU per frame", "us", "wall0_process_cpu_us", nullptr},
        {"wall 0: allocations per frame", "", "wall0_allocs_per_frame", nullptr},
        {"wall 0: presents per second", "/s", "wall0_presents_per_s", nullptr},
    };
    std::printf("medians over %zu game run(s) and %zu bare run(s); idle over %.3g s\n\n", gameRuns, bareRuns,
                idleSeconds);
    std::printf("%-38s %-7s %12s %12s %9s %12s %9s\n", "", "unit", "game", "bare", "ratio", "bare, own", "ratio");
    auto cell = [](double v) {
        char buffer[32];
        if (std::isnan(v)) std::snprintf(buffer, sizeof buffer, "-");
        else std::snprintf(buffer, sizeof buffer, "%.2f", v);
        return std::string(buffer);
    };
    auto ratio = [&cell](double g, double b) {
        return (!std::isnan(g) && !std::isnan(b) && b != 0) ? cell(g / b) + "x" : std::string();
    };
    for (const Row& row : rows) {
        double g = Get(game, row.gameKey) * row.scale;
        double b = row.bareKey ? Get(bare, row.bareKey) * row.scale : NAN;
        double o = row.bareKey ? Get(own, row.bareKey) * row.scale : NAN;
        if (std::isnan(g) && std::isnan(b)) continue;
        std::printf("%-38s %-7s %12s %12s %9s %12s %9s\n", row.label, row.unit, cell(g).c_str(), cell(b).c_str(),
                    ratio(g, b).c_str(), cell(o).c_str(), ratio(g, o).c_str());
    }
    if (!gNotes.empty()) std::printf("\n");
    for (const auto& [name, text] : gNotes) std::printf("%s: %s\n", name.c_str(), text.c_str());
}

std::optional<double> Number(const char* text) {
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    double idleSeconds = 10;
    bool game = true, bare = true;
    std::string child;
    long long launch = 0;
    fs::path content = HM_CONTENT_DIR;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--runs" && hasValue) {
            auto n = Number(argv[++i]);
            if (!n || *n < 1 || *n > 1000 || *n != std::floor(*n)) {
                std::fputs(kUsage, stderr);
                return 2;
            }
            runs = int(*n);
        } else if (a == "--idle" && hasValue) {
            auto s = Number(argv[++i]);
            if (!s || *s <= 0 || *s > 3600) {
                std::fputs(kUsage, stderr);
                return 2;
            }
            idleSeconds = *s;
        } else if (a == "--content" && hasValue) {
            content = argv[++i];
        } else if (a == "--bare") {
            game = false;
        } else if (a == "--game") {
            bare = false;
        } else if (a == "--child" && hasValue) {
            child = argv[++i];
        } else if (a == "--launch" && hasValue) {
            launch = std::strtoll(argv[++i], nullptr, 10);
        } else if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "hollowmere-bench: unexpected argument \"%s\"\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    if (!child.empty()) {
        if (launch == 0) launch = MonotonicNs();
        try {
            int rc = child == "game" ? RunGameChild(content, launch, idleSeconds)
                     : child == "bare" ? RunBareChild(launch, idleSeconds, false)
                     : child == "bare-own" ? RunBareChild(launch, idleSeconds, true)
                                           : 2;
            std::fflush(stdout);
            return rc;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "hollowmere-bench: %s\n", e.what());
            return 1;
        }
    }
    if (!game && !bare) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    std::vector<Figures> gameRuns, bareRuns, ownRuns;
    for (int r = 0; r < runs; ++r) {
        // Interleaved, so a drift in the machine's load touches all alike.
        if (game)
            if (auto f = RunChild("game", content, idleSeconds)) gameRuns.push_back(*f);
        if (bare) {
            if (auto f = RunChild("bare", content, idleSeconds)) bareRuns.push_back(*f);
            if (auto f = RunChild("bare-own", content, idleSeconds)) ownRuns.push_back(*f);
        }
        std::fprintf(stderr, "hollowmere-bench: run %d of %d done\n", r + 1, runs);
    }
    PrintTable(Medians(gameRuns), Medians(bareRuns), Medians(ownRuns), gameRuns.size(), bareRuns.size(), idleSeconds);
    return (game && gameRuns.empty()) || (bare && (bareRuns.empty() || ownRuns.empty())) ? 1 : 0;
}
