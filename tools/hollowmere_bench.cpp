// Measures the desktop game as a player meets it: the real SDL backend on the real content, against a
// bare SDL window that does nothing but what any SDL game does at least, so the game's own cost
// stands out.
//
//     hollowmere-bench [--runs N] [--idle SECONDS] [--motion SECONDS] [--bare | --game] [--zoom]
//                      [--walk SCRIPT] [--content DIR]
//
// Every run is a fresh process (the tool starts itself again with --child), so nothing cached in one
// run flatters the next; the figures printed are the median over the runs with the lowest and
// highest beside it (default 5 runs), the game's and the bare windows' runs interleaved. Each child
// gets a fresh temporary data directory through XDG_DATA_HOME, removed afterwards, so a player's
// saves are never read or written. The game starts twice a run: once as a first start (no options
// file: the language screen) and once with an options file ("save0"), which goes straight to the
// title, windowed.
//
// Game figures, from both starts unless said:
//   black frame      launch (the parent's clock just before it starts the child) to the black frame
//                    presented before the scene loads (no player sees anything in it)
//   first content    launch to the first presented frame that drew a picture or a label
//   first screen     launch to the first frame that drew the first screen (the language screen or
//                    the title) with every picture at its wanted scale, nothing missing, nothing
//                    standing in
//   settled          launch to the moment no rasterisation is pending (off-screen walls included)
//   start-up peak    VmHWM once the start has settled and every clip is synthesised
//   first piece      launch to the title's music (bgm/0) being synthesised
//   idle CPU         (title) process CPU over wall time on the still title (--idle seconds, default 10)
//   frame figures    (title) 600 frames each of the title, of the title redrawn every frame and of
//                    wall 0, unpaced: a frame's wall time, the part of it spent inside
//                    SDL_RenderPresent, the rest (the game's own work), the main thread's and the
//                    process's CPU, and operator new calls per frame
//   memory           (title) VmRSS on the settled title, VmRSS and VmHWM once all four walls were
//                    shown; of it the scene renderer's textures (as uploaded) and the clips' samples
//   motion           (title) a wall glide as a player makes it, in the paced loop: the right arrow
//                    pressed every 0.6 s for --motion seconds (default 10): CPU in % of a core for
//                    the process and by thread (main, raster workers, synthesis, SDL's audio
//                    thread), and the frames dropped (refresh periods the loop missed)
//   zoom to sharp    (--zoom) the first night's walk (tests/content/walk/first_night.txt, or
//                    --walk) replayed in real time from the title: for every view a click opens, the
//                    time from the click to the first frame drawn with every picture from its sharp
//                    raster after the view changed; median and worst, against the zoom's fade
// Bare figures: the first frame, idle CPU (a still window: it presents once, then polls its events
// at the display's pace as the game does on a still screen), motion CPU (a full frame presented at
// every refresh), VmRSS and VmHWM, of two bare windows: one with SDL's default renderer, one with
// the renderer the game picks (see window_renderer.h).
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
#include "platform/io/input_script.h"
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

const char* kUsage =
    "usage: hollowmere-bench [--runs N] [--idle SECONDS] [--motion SECONDS] [--bare | --game] [--zoom] [--walk SCRIPT]\n"
    "                        [--content DIR]\n";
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

// CPU time so far of every thread of the process, in clock ticks, by thread name ("main" for the
// process's first thread); threads of one name are summed.
std::map<std::string, long long> ThreadTicks() {
    std::map<std::string, long long> ticks;
    const std::string self = std::to_string(getpid());
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/self/task", error)) {
        std::ifstream in(task.path() / "stat");
        std::string stat;
        std::getline(in, stat);
        // pid (comm) state ppid ... utime stime: fields 14 and 15, counted after the name's ')'.
        size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::string name = task.path().filename() == self ? "main" : stat.substr(open + 1, close - open - 1);
        for (char& c : name)
            if (c == ' ') c = '_';
        std::istringstream rest(stat.substr(close + 2));
        std::string field;
        long long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14) utime = std::atoll(field.c_str());
            if (i == 15) stime = std::atoll(field.c_str());
        }
        ticks[name] += utime + stime;
    }
    return ticks;
}

// A key as the window would deliver it: down and up, both read by the next frame's poll.
void PushKeyTap(SDL_Keycode key) {
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
}

// A button press or release of the left button at a window point.
void PushButton(bool down, Vec2 at) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = int(std::lround(at.x));
    e.button.y = int(std::lround(at.y));
    SDL_PushEvent(&e);
}

// Paced frames for `seconds`, `tap` called at every `tapEvery` seconds from the start (first at 0):
// the process's CPU and each thread's as a percentage of one core, and the refresh periods missed.
void MeasureMotion(const char* prefix, double seconds, double refresh, double tapEvery,
                   const std::function<void()>& tap, const std::function<void()>& frame) {
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    auto threads0 = ThreadTicks();
    long long wall0 = MonotonicNs(), cpu0 = ProcessCpuNs(), last = wall0, presents = gPresents;
    double nextTap = 0, dropped = 0;
    int frames = 0;
    std::vector<double> intervals;
    while (true) {
        double t = double(MonotonicNs() - wall0) / 1e9;
        if (t >= seconds) break;
        if (t >= nextTap) {
            tap();
            nextTap += tapEvery;
        }
        frame();
        long long now = MonotonicNs();
        double interval = double(now - last) / 1e9;
        last = now;
        intervals.push_back(interval * 1e3);
        // A frame that took two refresh periods dropped one.
        dropped += std::max(0.0, std::round(interval / refresh) - 1);
        ++frames;
    }
    double wall = double(MonotonicNs() - wall0) / 1e9;
    std::string p = prefix;
    Print((p + "_cpu_pct").c_str(), 100.0 * double(ProcessCpuNs() - cpu0) / 1e9 / wall);
    Print((p + "_dropped").c_str(), dropped);
    Print((p + "_presents_per_s").c_str(), double(gPresents - presents) / wall);
    Print((p + "_interval_p95_ms").c_str(), Percentile(intervals, 0.95));
    for (const auto& [name, ticks] : ThreadTicks()) {
        long long before = threads0.count(name) ? threads0[name] : 0;
        Print((p + "_thread_" + name + "_pct").c_str(), 100.0 * double(ticks - before) / double(ticksPerSecond) / wall);
    }
}

struct GameChild {
    GameStart launch;
    SdlBackend& backend;
    Engine& engine;
    SceneRenderer& scene;
    GameObject* camera = nullptr;

    GameChild(const fs::path& content, ComponentRegistry& registry)
        : launch(content, registry),
          backend(launch.Backend()),
          engine(launch.GetEngine()),
          scene(ScenePart(backend)) {}

    ClipPtr firstPiece;          // the music the title plays
    long long firstPieceNs = 0;  // when it was done, 0 before

    void Frame() {
        engine.Frame();
        launch.AfterFrame();
        if (!firstPieceNs && firstPiece && !firstPiece->Pending()) firstPieceNs = MonotonicNs();
    }
    // The last frame drew every picture it wanted at its wanted scale.
    bool Complete() const {
        const auto& drawn = scene.LastFrame();
        return drawn.items > 0 && drawn.missing == 0 && drawn.standIns == 0;
    }
    // Frames until the camera is at world x `x` (any x when null) and a frame drew everything it
    // wanted; false on giving up. `settled` also waits for the rasters of what is off-screen.
    bool WaitFor(std::optional<float> x, bool settled) {
        long long start = MonotonicNs();
        while (double(MonotonicNs() - start) / 1e9 < kWaitLimitSeconds && !engine.QuitRequested()) {
            long long presents = gPresents;
            Frame();
            bool there = !x || std::abs(camera->Position().x - *x) < 1;
            if (there && (settled ? !scene.Busy() : gPresents > presents && Complete())) return true;
        }
        return false;
    }
    // From launch to the first screen complete and settled, with the start-up's figures: the
    // black frame, the first content, the first screen, the settled rasters and the peak memory
    // once every clip is in.
    bool Start(long long launchNs, std::optional<float> firstScreenX) {
        if (!launch.Load()) return false;
        NoteRenderer(backend.Renderer());
        camera = engine.GetScene().Find("/Main Camera");
        if (!camera) {
            std::fprintf(stderr, "hollowmere-bench: the scene has no /Main Camera\n");
            return false;
        }
        Print("black_present_ms", SinceLaunchMs(launchNs, gFirstPresentNs));
        firstPiece = engine.Clips().Find("bgm/0");
        long long start = MonotonicNs();
        while (double(MonotonicNs() - start) / 1e9 < kWaitLimitSeconds && !engine.QuitRequested()) {
            long long presents = gPresents;
            Frame();
            const auto& drawn = scene.LastFrame();
            if (gPresents > presents && drawn.drawn + drawn.standIns > 0) break;
        }
        Print("first_content_ms", SinceLaunchMs(launchNs, MonotonicNs()));
        if (!WaitFor(firstScreenX, false)) return false;
        Print("first_screen_ms", SinceLaunchMs(launchNs, MonotonicNs()));
        Print("startup_allocs", double(gAllocations));
        if (!WaitFor(firstScreenX, true)) return false;
        Print("settled_ms", SinceLaunchMs(launchNs, MonotonicNs()));
        while (firstPiece && !firstPieceNs && !engine.QuitRequested()) Frame();
        Print("first_piece_ms", SinceLaunchMs(launchNs, firstPieceNs));
        Print("clips_kb", double(ClipBytes(engine.Clips())) / 1024);  // waits for the last clip
        Print("hwm_start_kb", double(StatusKb("VmHWM:")));
        Print("textures_start_kb", double(scene.TextureBytes()) / 1024);
        return true;
    }
};

void SetUpRegistry(ComponentRegistry& registry) {
    TuneAllocatorForDesktop();
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
}

// A first start: the language screen, up to its settled rasters.
int RunLanguageChild(const fs::path& content, long long launchNs) {
    ComponentRegistry registry;
    SetUpRegistry(registry);
    GameChild game(content, registry);
    if (!game.Start(launchNs, std::nullopt)) return 1;
    Print("rss_start_kb", double(StatusKb("VmRSS:")));
    return 0;
}

int RunGameChild(const fs::path& content, long long launchNs, double idleSeconds, double motionSeconds) {
    // The start-up exactly as the game's main() does it.
    ComponentRegistry registry;
    SetUpRegistry(registry);
    GameChild child(content, registry);
    if (!child.Start(launchNs, kTitleX)) return 1;
    Engine& engine = child.engine;
    SdlBackend& backend = child.backend;
    SceneRenderer& scene = child.scene;
    auto frame = [&] { child.Frame(); };
    // The menu's own fade-in is over well within a second, but its last element appears 1.5 s into
    // the game; a title that is ready sooner than that would count it as idle work.
    IdleCpuPercent(1.0, frame);
    while (engine.Clock().now < 2.0 && !engine.QuitRequested()) frame();
    long long presents = gPresents;
    Print("idle_cpu_pct", IdleCpuPercent(idleSeconds, frame));
    Print("idle_presents_per_s", double(gPresents - presents) / idleSeconds);
    Print("rss_title_kb", double(StatusKb("VmRSS:")));
    Print("textures_title_kb", double(scene.TextureBytes()) / 1024);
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
    if (!child.WaitFor(0.0f, false)) return 1;
    Print("wall0_ready_ms", double(MonotonicNs() - moved) / 1e6);
    child.WaitFor(0.0f, true);
    MeasureFrames("wall0", engine, backend);
    MeasureFrames("wall0_redraw", engine, backend, true);

    for (int wall = 1; wall < 4; ++wall) {
        game->CameraMove(1, 0);
        if (!child.WaitFor(kWallStep * float(wall), true)) return 1;
    }
    Print("rss_walls_kb", double(StatusKb("VmRSS:")));
    Print("textures_walls_kb", double(scene.TextureBytes()) / 1024);
    DumpSmaps("walls");
    Print("hwm_walls_kb", double(StatusKb("VmHWM:")));

    // The glide, straight after the walls were seen: the wall arrows shown (as after the
    // introduction) and faded in, then the right arrow every 0.6 s, the camera never still for long.
    game->ScreenArrowMiddle();
    for (long long t = MonotonicNs(); MonotonicNs() - t < 1500000000LL && !engine.QuitRequested();) frame();
    int uploads = scene.UploadCount();
    MeasureMotion("motion", motionSeconds, RefreshSeconds(backend), 0.6, [] { PushKeyTap(SDLK_RIGHT); }, frame);
    Print("motion_uploads", double(scene.UploadCount() - uploads));

    // Still a while after it: the walls passed give up their sharp rasters.
    for (long long t = MonotonicNs(); MonotonicNs() - t < 11000000000LL && !engine.QuitRequested();) frame();
    Print("rss_walls_still_kb", double(StatusKb("VmRSS:")));
    Print("textures_walls_still_kb", double(scene.TextureBytes()) / 1024);
    return 0;
}

// The first night's walk replayed in real time on the desktop backend, from the title: clicks go
// in as the window's button events at the object's collider centre, waits run paced frames, and
// everything else (expectations, shots) is skipped, as is a click on what is not shown (the
// language screen a first start would have had). For every click that changes the position to a
// view, the time from the press to the first frame, from the change on, drawn with every picture
// at its wanted scale.
int RunWalkChild(const fs::path& content, const fs::path& walk, long long launchNs) {
    std::ifstream in(walk);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto script = InputScript::Parse(text.str(), &error);
    if (!in || !script) {
        std::fprintf(stderr, "hollowmere-bench: %s: %s\n", walk.c_str(), in ? error.c_str() : "cannot read it");
        return 1;
    }
    ComponentRegistry registry;
    SetUpRegistry(registry);
    GameChild child(content, registry);
    if (!child.Start(launchNs, kTitleX)) return 1;
    Engine& engine = child.engine;
    GameManager* game = GameManager::instance;
    if (!game) return 1;

    std::vector<double> sharpMs;
    struct Pending {
        long long clickNs = 0;
        std::optional<std::string> from;
        bool changed = false;
    };
    std::optional<Pending> pending;
    int skipped = 0, late = 0;
    auto frame = [&] {
        child.Frame();
        if (!pending) return;
        if (!pending->changed && game->nowPosition != pending->from) pending->changed = game->nowPosition.has_value();
        if (pending->changed && child.Complete()) {
            sharpMs.push_back(double(MonotonicNs() - pending->clickNs) / 1e6);
            if (sharpMs.back() > 2 * 0.15 * 1000) ++late;
            pending.reset();
        }
    };
    auto run = [&](double seconds) {
        long long start = MonotonicNs();
        while (double(MonotonicNs() - start) / 1e9 < seconds && !engine.QuitRequested()) frame();
    };
    for (const InputScript::Command& command : script->Commands()) {
        if (engine.QuitRequested()) break;
        if (command.kind == InputScript::Command::Kind::Wait) {
            run(command.seconds);
        } else if (command.kind == InputScript::Command::Kind::Click) {
            GameObject* target = engine.GetScene().Find(command.text);
            if (!target || !target->ActiveInHierarchy() || !target->FindCollider()) {
                ++skipped;
                continue;
            }
            Vec2 c = target->GetCollider().Centre();
            Vec2 at = engine.WorldToScreen(target->WorldMatrix().TransformPoint({c.x, c.y, 0}));
            pending = Pending{MonotonicNs(), game->nowPosition, false};
            PushButton(true, at);
            frame();
            PushButton(false, at);
            frame();
        }
    }
    Print("zoom_views", double(sharpMs.size()));
    Print("zoom_sharp_median_ms", Median(sharpMs));
    Print("zoom_sharp_worst_ms", sharpMs.empty() ? NAN : *std::max_element(sharpMs.begin(), sharpMs.end()));
    Print("zoom_late_views", double(late));
    Print("zoom_fade_ms", 2 * 0.15 * 1000);
    Print("hwm_kb", double(StatusKb("VmHWM:")));
    Print("skipped_clicks", double(skipped));
    return 0;
}

// A window, a renderer and a loop at the display's pace: what any SDL game costs at least. Still,
// it presents once and then only polls, as the game does on a still screen; in motion it presents
// a frame at every refresh. With SDL's choice of renderer, or (ownChoice) with the one the game's
// backend picks.
int RunBareChild(long long launchNs, double idleSeconds, double motionSeconds, bool ownChoice) {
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
    constexpr double kRefresh = 1.0 / 60;
    bool redraw = true, moving = false;
    // Paced like the backend: vsync does not block on a virtual display.
    auto frame = [&] {
        long long start = MonotonicNs();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) redraw = true;
        if (redraw || moving) {
            // Not black, so that the first frame shows as content to whoever looks.
            SDL_SetRenderDrawColor(renderer, 40, 40, 48, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            redraw = false;
        }
        double left = kRefresh - double(MonotonicNs() - start) / 1e9;
        if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    };
    frame();
    Print("black_present_ms", SinceLaunchMs(launchNs, gFirstPresentNs));
    Print("first_content_ms", SinceLaunchMs(launchNs, gFirstPresentNs));
    Print("first_screen_ms", SinceLaunchMs(launchNs, gFirstPresentNs));
    NoteRenderer(renderer);
    Print("hwm_start_kb", double(StatusKb("VmHWM:")));
    IdleCpuPercent(1.0, frame);
    long long presents = gPresents;
    Print("idle_cpu_pct", IdleCpuPercent(idleSeconds, frame));
    Print("idle_presents_per_s", double(gPresents - presents) / idleSeconds);
    Print("rss_kb", double(StatusKb("VmRSS:")));
    Print("hwm_kb", double(StatusKb("VmHWM:")));
    moving = true;
    MeasureMotion("motion", motionSeconds, kRefresh, motionSeconds, [] {}, frame);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// ---- the parent: runs, medians, the table -----------------------------------------------------------

using Figures = std::map<std::string, double>;
std::map<std::string, std::string> gNotes;  // "game renderer" and the like, the last run's

struct ChildArgs {
    fs::path content;
    fs::path walk;
    double idleSeconds = 10;
    double motionSeconds = 10;
};

// Starts this binary again as a child in a fresh data directory and reads its figures; nothing
// when it failed. Every kind but "language" finds an options file there (the title comes up).
std::optional<Figures> RunChild(const std::string& kind, const ChildArgs& args) {
    std::string templ = (fs::temp_directory_path() / "hollowmere-bench-XXXXXX").string();
    if (!mkdtemp(templ.data())) {
        std::perror("hollowmere-bench: mkdtemp");
        return std::nullopt;
    }
    fs::path data = templ;
    if (kind == "game" || kind == "walk") {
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
    std::vector<std::string> words = {self,           "--child", kind,  "--content", args.content.string(),
                                      "--walk",       args.walk.string(), "--idle", std::to_string(args.idleSeconds),
                                      "--motion",     std::to_string(args.motionSeconds), "--launch"};
    long long launch = MonotonicNs();
    words.push_back(std::to_string(launch));
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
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

// Every figure's runs, for its median, lowest and highest.
using Runs = std::map<std::string, std::vector<double>>;

void Add(Runs& runs, const Figures& figures, const std::string& prefix = "") {
    for (const auto& [name, value] : figures) runs[prefix + name].push_back(value);
}

struct Spread {
    double median = NAN, low = NAN, high = NAN;
    size_t n = 0;
};

Spread Of(const Runs& runs, const std::string& name) {
    auto it = runs.find(name);
    if (it == runs.end() || it->second.empty()) return {};
    const auto& v = it->second;
    return {Median(v), *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()), v.size()};
}

// The game's figures beside two bare windows: SDL's own choice of renderer, and the game's (the
// same where the machine has graphics hardware; SDL's software renderer where it has none). The
// ratio is the game's median over the bare window's; "min..max" are over the runs.
void PrintTable(const Runs& game, const Runs& bare, const Runs& own, const ChildArgs& args) {
    struct Row {
        std::string label;
        const char* unit;
        std::string gameKey;
        const char* bareKey;  // null: no bare counterpart
        double scale = 1;
    };
    const double kMiB = 1.0 / 1024;
    std::vector<Row> rows = {
        {"first start: black frame (unseen)", "ms", "language_black_present_ms", "black_present_ms"},
        {"first start: first content", "ms", "language_first_content_ms", "first_content_ms"},
        {"first start: language screen complete", "ms", "language_first_screen_ms", "first_screen_ms"},
        {"first start: every raster settled", "ms", "language_settled_ms", nullptr},
        {"first start: peak resident memory", "MiB", "language_hwm_start_kb", "hwm_start_kb", kMiB},
        {"  textures once settled", "MiB", "language_textures_start_kb", nullptr, kMiB},
        {"title start: black frame (unseen)", "ms", "black_present_ms", "black_present_ms"},
        {"title start: first content", "ms", "first_content_ms", "first_content_ms"},
        {"title start: title complete", "ms", "first_screen_ms", "first_screen_ms"},
        {"title start: every raster settled", "ms", "settled_ms", nullptr},
        {"title start: the title's music made", "ms", "first_piece_ms", nullptr},
        {"title start: peak resident memory", "MiB", "hwm_start_kb", "hwm_start_kb", kMiB},
        {"  textures once settled", "MiB", "textures_start_kb", nullptr, kMiB},
        {"operator new calls, launch to title", "", "startup_allocs", nullptr},
        {"idle CPU, still title", "% core", "idle_cpu_pct", "idle_cpu_pct"},
        {"presents per second, still title", "/s", "idle_presents_per_s", "idle_presents_per_s"},
        {"resident memory, title", "MiB", "rss_title_kb", "rss_kb", kMiB},
        {"resident memory, four walls", "MiB", "rss_walls_kb", "rss_kb", kMiB},
        {"  of it: textures, title", "MiB", "textures_title_kb", nullptr, kMiB},
        {"  of it: textures, four walls", "MiB", "textures_walls_kb", nullptr, kMiB},
        {"resident memory, after the glide, 11 s still", "MiB", "rss_walls_still_kb", "rss_kb", kMiB},
        {"  of it: textures", "MiB", "textures_walls_still_kb", nullptr, kMiB},
        {"  of it: clips' samples", "MiB", "clips_kb", nullptr, kMiB},
        {"peak resident memory, four walls", "MiB", "hwm_walls_kb", "hwm_kb", kMiB},
        {"glide: CPU", "% core", "motion_cpu_pct", "motion_cpu_pct"},
        {"glide: frames dropped", "", "motion_dropped", "motion_dropped"},
        {"glide: presents per second", "/s", "motion_presents_per_s", "motion_presents_per_s"},
        {"glide: frame interval p95", "ms", "motion_interval_p95_ms", "motion_interval_p95_ms"},
        {"glide: rasters uploaded", "", "motion_uploads", nullptr},
    };
    // The glide's threads, by name, as they came.
    for (const Runs* runs : {&game, &own})
        for (const auto& [name, values] : *runs)
            if (name.rfind("motion_thread_", 0) == 0 &&
                std::none_of(rows.begin(), rows.end(), [&](const Row& r) { return r.gameKey == name; })) {
                rows.push_back({"glide: thread " + name.substr(14, name.size() - 14 - 4), "% core", name, nullptr});
            }
    const std::vector<Row> more = {
        {"title: frame wall (unpaced)", "us", "title_wall_us", nullptr},
        {"title: frame wall p95", "us", "title_wall_p95_us", nullptr},
        {"title: game work (wall - present)", "us", "title_work_us", nullptr},
        {"title: main thread CPU", "us", "title_thread_cpu_us", nullptr},
        {"title: allocations per frame", "", "title_allocs_per_frame", nullptr},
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
        {"wall 0: game work p95", "us", "wall0_work_p95_us", nullptr},
        {"wall 0: presents per second", "/s", "wall0_presents_per_s", nullptr},
        {"wall 0 redrawn: frame wall (unpaced)", "us", "wall0_redraw_wall_us", nullptr},
        {"wall 0 redrawn: in SDL_RenderPresent", "us", "wall0_redraw_present_us", nullptr},
        {"wall 0 redrawn: main thread CPU", "us", "wall0_redraw_thread_cpu_us", nullptr},
        {"zoom to sharp: views measured", "", "walk_zoom_views", nullptr},
        {"zoom to sharp: median", "ms", "walk_zoom_sharp_median_ms", nullptr},
        {"zoom to sharp: worst", "ms", "walk_zoom_sharp_worst_ms", nullptr},
        {"zoom to sharp: views past the fade", "", "walk_zoom_late_views", nullptr},
        {"zoom: the fade (to black and back)", "ms", "walk_zoom_fade_ms", nullptr},
        {"walk: peak resident memory", "MiB", "walk_hwm_kb", nullptr, kMiB},
        {"walk: clicks on what was not shown", "", "walk_skipped_clicks", nullptr},
    };
    rows.insert(rows.end(), more.begin(), more.end());

    std::printf("median [min..max] over the runs: %zu title start(s), %zu first start(s), %zu bare run(s); "
                "idle over %.3g s, glide over %.3g s\n\n",
                Of(game, "first_screen_ms").n, Of(game, "language_first_screen_ms").n, Of(bare, "first_content_ms").n,
                args.idleSeconds, args.motionSeconds);
    std::printf("%-40s %-7s %26s %26s %7s %26s %7s\n", "", "unit", "game", "bare", "ratio", "bare, own", "ratio");
    auto cell = [](const Spread& s, double scale) {
        char buffer[64];
        if (std::isnan(s.median)) std::snprintf(buffer, sizeof buffer, "-");
        else if (s.n == 1) std::snprintf(buffer, sizeof buffer, "%.2f", s.median * scale);
        else std::snprintf(buffer, sizeof buffer, "%.2f [%.4g..%.4g]", s.median * scale, s.low * scale, s.high * scale);
        return std::string(buffer);
    };
    auto ratio = [](const Spread& g, const Spread& b) {
        if (std::isnan(g.median) || std::isnan(b.median) || b.median == 0) return std::string();
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2fx", g.median / b.median);
        return std::string(buffer);
    };
    for (const Row& row : rows) {
        Spread g = Of(game, row.gameKey);
        Spread b = row.bareKey ? Of(bare, row.bareKey) : Spread{};
        Spread o = row.bareKey ? Of(own, row.bareKey) : Spread{};
        if (std::isnan(g.median)) continue;
        std::printf("%-40s %-7s %26s %26s %7s %26s %7s\n", row.label.c_str(), row.unit, cell(g, row.scale).c_str(),
                    cell(b, row.scale).c_str(), ratio(g, b).c_str(), cell(o, row.scale).c_str(), ratio(g, o).c_str());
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
    ChildArgs args;
    args.content = HM_CONTENT_DIR;
    args.walk = fs::path(HM_CONTENT_DIR).parent_path() / "tests" / "content" / "walk" / "first_night.txt";
    bool game = true, bare = true, zoom = false;
    std::string child;
    long long launch = 0;
    auto seconds = [&](const char* text, double& out) {
        auto s = Number(text);
        if (!s || *s <= 0 || *s > 3600) return false;
        out = *s;
        return true;
    };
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
        } else if ((a == "--idle" || a == "--motion") && hasValue) {
            if (!seconds(argv[++i], a == "--idle" ? args.idleSeconds : args.motionSeconds)) {
                std::fputs(kUsage, stderr);
                return 2;
            }
        } else if (a == "--content" && hasValue) {
            args.content = argv[++i];
        } else if (a == "--walk" && hasValue) {
            args.walk = argv[++i];
        } else if (a == "--bare") {
            game = false;
        } else if (a == "--game") {
            bare = false;
        } else if (a == "--zoom") {
            zoom = true;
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
            int rc = child == "game"       ? RunGameChild(args.content, launch, args.idleSeconds, args.motionSeconds)
                     : child == "language" ? RunLanguageChild(args.content, launch)
                     : child == "walk"     ? RunWalkChild(args.content, args.walk, launch)
                     : child == "bare"     ? RunBareChild(launch, args.idleSeconds, args.motionSeconds, false)
                     : child == "bare-own" ? RunBareChild(launch, args.idleSeconds, args.motionSeconds, true)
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

    Runs gameRuns, bareRuns, ownRuns;
    bool failed = false;
    for (int r = 0; r < runs; ++r) {
        // Interleaved, so a drift in the machine's load touches all alike.
        auto one = [&](const char* kind, Runs& into, const std::string& prefix = "") {
            if (auto f = RunChild(kind, args)) Add(into, *f, prefix);
            else failed = true;
        };
        if (game) one("language", gameRuns, "language_");
        if (bare) one("bare", bareRuns);
        if (game) one("game", gameRuns);
        if (bare) one("bare-own", ownRuns);
        if (game && zoom) one("walk", gameRuns, "walk_");  // a title start too, kept apart
        std::fprintf(stderr, "hollowmere-bench: run %d of %d done\n", r + 1, runs);
    }
    PrintTable(gameRuns, bareRuns, ownRuns, args);
    return failed ? 1 : 0;
}
