// The synthesiser's two entry points: Synthesise, one description into a clip, and the library,
// both description files rendered on worker threads (music track by track, so one long piece does
// not keep a single worker busy) into clips kept at 16 bits and packed.
//
// Sections, each starting with "// [SECTION] " and its name:
//   Clips                 denormals flushed while rendering, seeds from names, clips and silences
//   Library files         sfx.json and music.json: numbers, ranges and "like"
//   Worker threads        the job runner and the cost guesses that order its jobs
//   Synthesise            one description
//   The library           the background synthesis: jobs, publishing each clip, the diagnostics
#include "platform/audio/synth.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#include <sstream>
#endif
#include <future>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/io/json_file.h"
#include "platform/audio/synth_render.h"
#include "platform/log.h"
#include "platform/runtime/cores.h"

#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#define HM_SYNTH_HAVE_MXCSR 1
#endif

using nlohmann::json;
using namespace synth;

namespace {

// [SECTION] Clips

// Decaying tails (reverb, resonant filters) pass through denormal numbers, which cost a hundred
// times a normal operation on x86. Rendering flushes them to zero and puts the caller's mode back.
class FlushDenormals {
public:
#ifdef HM_SYNTH_HAVE_MXCSR
    FlushDenormals() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | 0x8040); }  // FTZ | DAZ
    ~FlushDenormals() { _mm_setcsr(saved_); }

private:
    unsigned saved_;
#endif
};

uint64_t HashName(const std::string& name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

ClipPtr MakeClip(const std::string& name, int sr, Buffer&& b) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = sr;
    clip->channels = b.channels;
    clip->samples = std::move(b.samples);
    return clip;
}

ClipPtr Silence(const std::string& name, int sr, const json& description) {
    double seconds = 0.1;
    if (description.is_object() && description.contains("length") && description["length"].is_number()) {
        double l = description["length"].get<double>();
        if (std::isfinite(l) && l > 0 && l <= kMaxSoundSeconds) seconds = l;
    }
    return MakeClip(name, sr, Buffer(1, std::max(1L, std::lround(seconds * sr))));
}

// [SECTION] Library files

struct Entry {
    std::string name;
    json description;
    std::string error;  // the entry renders as silence
    ClipPtr clip;
    std::unique_ptr<MusicPlan> plan;  // music, between planning and mixing
};

bool ParseNumberKey(const std::string& key, int& lo, int& hi) {
    auto number = [](const std::string& s, int& out) {
        if (s.empty() || s.size() > 4) return false;
        out = 0;
        for (char c : s) {
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        return true;
    };
    size_t dash = key.find('-');
    if (dash == std::string::npos) return number(key, lo) && number(key, hi) && lo <= kMaxLibraryNumber;
    return number(key.substr(0, dash), lo) && number(key.substr(dash + 1), hi) && lo <= hi &&
           hi <= kMaxLibraryNumber;
}

// Reads one library file into numbered entries ("sfx/0".."sfx/N"), resolving "like". Problems with
// the file as a whole go to `fileErrors`; problems with one entry stay on that entry.
std::vector<Entry> ReadLibraryFile(const std::filesystem::path& path, const std::string& prefix,
                                   std::vector<std::string>& fileErrors) {
    std::ifstream in(path);
    if (!in) {
        fileErrors.push_back(path.filename().string() + ": cannot be read");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto parsed = json_file::Parse(path.filename().string(), text.str(), error);
    if (!parsed) {
        fileErrors.push_back(error);
        return {};
    }
    json file = std::move(*parsed);
    std::map<int, json> raw;
    std::map<int, std::string> problems;
    if (file.is_array()) {
        for (size_t i = 0; i < file.size() && i <= kMaxLibraryNumber; ++i) raw[static_cast<int>(i)] = file[i];
        if (file.size() > kMaxLibraryNumber + 1)
            fileErrors.push_back(path.filename().string() + ": entries past " +
                                 std::to_string(kMaxLibraryNumber) + " are ignored");
    } else if (file.is_object()) {
        for (auto it = file.begin(); it != file.end(); ++it) {
            int lo = 0, hi = 0;
            if (!ParseNumberKey(it.key(), lo, hi)) {
                fileErrors.push_back(path.filename().string() + ": key \"" + it.key() +
                                     "\" is neither a number nor a range such as \"68-73\" (0 to 999)");
                continue;
            }
            for (int n = lo; n <= hi; ++n) {
                if (raw.count(n)) problems[n] = "given more than once";
                raw[n] = it.value();
            }
        }
    } else {
        fileErrors.push_back(path.filename().string() + ": expected an object or a list");
        return {};
    }
    if (raw.empty()) return {};

    // "like": the referenced entry with this one laid over it.
    std::map<int, json> resolved;
    std::function<const json*(int, int, std::string&)> resolve = [&](int n, int depth,
                                                                     std::string& error) -> const json* {
        if (auto it = resolved.find(n); it != resolved.end()) return &it->second;
        auto found = raw.find(n);
        if (found == raw.end()) {
            error = "like: no entry " + std::to_string(n);
            return nullptr;
        }
        const json& entry = found->second;
        if (!entry.is_object() || !entry.contains("like")) return &(resolved[n] = entry);
        if (depth > 8) {
            error = "like: the chain is circular or too long";
            return nullptr;
        }
        const json& like = entry["like"];
        int target = -1;
        if (like.is_number_integer()) target = like.get<int>();
        else if (like.is_string()) {
            int hi = 0;
            if (!ParseNumberKey(like.get<std::string>(), target, hi) || hi != target) target = -1;
        }
        if (target < 0) {
            error = "like: expected the number of another entry";
            return nullptr;
        }
        const json* base = resolve(target, depth + 1, error);
        if (!base) return nullptr;
        json merged = *base;
        json patch = entry;
        patch.erase("like");
        merged.merge_patch(patch);
        return &(resolved[n] = std::move(merged));
    };

    const int last = raw.rbegin()->first;
    std::vector<Entry> out(last + 1);
    for (int n = 0; n <= last; ++n) {
        Entry& e = out[n];
        e.name = prefix + std::to_string(n);
        if (!raw.count(n)) {
            e.error = "missing from " + path.filename().string();
            continue;
        }
        std::string error;
        if (const json* d = resolve(n, 0, error)) e.description = *d;
        else e.error = error;
        if (auto p = problems.find(n); p != problems.end() && e.error.empty()) e.error = p->second;
    }
    return out;
}

// [SECTION] Worker threads

// Runs job(0) .. job(count − 1) on `threads` threads (this one included); each job must catch its
// own exceptions. Denormals are flushed on every worker, as in Synthesise.
template <class F> void RunParallel(size_t count, int threads, F&& job) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        FlushDenormals flush;
        for (size_t k; (k = next.fetch_add(1)) < count;) job(k);
    };
    const int n = static_cast<int>(std::min<size_t>(std::max(1, threads), std::max<size_t>(count, 1)));
    std::vector<std::thread> pool;
    try {
        for (int t = 1; t < n; ++t) pool.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones already running and this one finish the work.
    }
    work();
    for (auto& t : pool) t.join();
}

// A rough guess at rendering time, so the longest jobs start first.
double EstimateCost(const json& d) {
    if (!d.is_object()) return 0;
    double length = d.contains("length") && d["length"].is_number() ? d["length"].get<double>() : 0.0;
    double layers =
        d.contains("layers") && d["layers"].is_array() ? static_cast<double>(d["layers"].size()) : 1;
    return length * (layers + (d.contains("reverb") ? 4 : 0));
}

}  // namespace

// [SECTION] Synthesise

ClipPtr Synthesise(const json& description, const std::string& name, int sampleRate, std::string* error) {
    if (error) error->clear();
    const int sr = std::clamp(sampleRate, 8000, 192000);
    FlushDenormals flush;
    try {
        const uint64_t seed = HashName(name);
        if (description.is_object() && description.contains("tracks")) {
            auto plan = PlanMusic(ParseMusic(description, seed), sr);
            for (size_t t = 0; t < plan->trackCount; ++t) RenderTrack(*plan, t);
            for (size_t b = 0; b < plan->beds.size(); ++b) RenderBed(*plan, b);
            return MakeClip(name, sr, MixMusic(*plan));
        }
        Sound s = ParseSound(description, seed);
        return MakeClip(name, sr, RenderSound(s, sr));
    } catch (const SynthError& e) {
        if (error) *error = e.what();
    } catch (const json::exception& e) {
        if (error) *error = std::string("bad description: ") + e.what();
    } catch (const std::exception& e) {
        if (error) *error = std::string("could not be rendered: ") + e.what();
    }
    return Silence(name, sr, description);
}

// [SECTION] The library

// What a background synthesis shares between its thread and the game's.
struct LibrarySynthesis::State {
    int sampleRate = 48000;
    int threads = 1;
    std::vector<Entry> entries;
    std::vector<std::string> fileErrors;
    // One per entry: the clip the library holds from the start, and the promise its readers wait on.
    std::vector<std::shared_ptr<AudioClip>> clips;
    std::vector<std::promise<void>> promises;
    std::chrono::steady_clock::time_point began;
    double ms = 0;
    std::atomic<bool> done{false};

    // Moves the finished clip (or a silence) into the library's clip at 16 bits, packed when that
    // makes it smaller, and wakes its readers.
    void Publish(size_t i) {
        Entry& e = entries[i];
        if (!e.clip) e.clip = Silence(e.name, sampleRate, e.description);
        AudioClip& out = *clips[i];
        // Made here and nowhere else referenced, so its samples can be taken rather than copied.
        AudioClip& made = *std::const_pointer_cast<AudioClip>(e.clip);
        out.sampleRate = made.sampleRate;
        out.channels = made.channels;
        out.samples = std::move(made.samples);
        out.pcm16 = std::move(made.pcm16);
        e.clip.reset();
        if (out.pcm16.empty()) out.StoreAs16Bit();
        out.Pack();
        promises[i].set_value();
    }
    void Run();
};

void LibrarySynthesis::State::Run() {
    const int sr = sampleRate;
    // Music is planned here and rendered part by part, each track mixed in as soon as it is done, so
    // a piece holds one track's frames at a time rather than all of them (the synthesis' peak
    // memory at start-up). Its parts go one at a time and in order on whichever worker is free
    // (a track must be mixed in after the one before it), pieces lowest number first (the first
    // piece is what a game plays first); the other workers make the sounds meanwhile, longest
    // first.
    struct Job {
        enum class Kind { Sound, Track, Bed } kind;
        size_t entry, part;
        double cost;
    };
    std::vector<Job> music;
    std::vector<Job> sounds;
    std::vector<char> published(entries.size(), 0);  // not vector<bool>: workers write neighbours
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        if (!e.error.empty()) continue;
        const json& d = e.description;
        if (!d.is_object() || !d.contains("tracks")) {
            sounds.push_back({Job::Kind::Sound, i, 0, EstimateCost(d)});
            continue;
        }
        try {
            e.plan = PlanMusic(ParseMusic(d, HashName(e.name)), sr);
        } catch (const std::exception& x) {
            e.error = x.what();
            continue;
        }
        for (size_t t = 0; t < e.plan->trackCount; ++t) music.push_back({Job::Kind::Track, i, t, 0});
        for (size_t b = 0; b < e.plan->beds.size(); ++b) music.push_back({Job::Kind::Bed, i, b, 0});
    }
    std::stable_sort(sounds.begin(), sounds.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });

    std::mutex errorLock;
    auto fail = [&](Entry& e, const std::string& what) {
        std::lock_guard<std::mutex> hold(errorLock);
        if (e.error.empty()) e.error = what;
    };
    auto mix = [&](size_t i) {
        Entry& e = entries[i];
        if (!e.plan->failed) {
            try {
                auto clip = std::make_shared<AudioClip>();
                clip->name = e.name;
                clip->sampleRate = sr;
                clip->channels = e.plan->music.channels;
                clip->pcm16 = MixMusic16(*e.plan);
                e.clip = std::move(clip);
            } catch (const std::exception& x) {
                fail(e, std::string("could not be rendered: ") + x.what());
            }
        }
        e.plan.reset();
        Publish(i);
        published[i] = true;  // each entry is published by exactly one worker
    };
    auto runMusic = [&](size_t k) {
        const Job& job = music[k];
        Entry& e = entries[job.entry];
        if (!e.plan->failed) {
            try {
                if (job.kind == Job::Kind::Track) RenderTrack(*e.plan, job.part);
                else RenderBed(*e.plan, job.part);
            } catch (const std::exception& x) {
                e.plan->failed = true;
                fail(e, std::string("could not be rendered: ") + x.what());
            }
        }
        if (k + 1 == music.size() || music[k + 1].entry != job.entry) mix(job.entry);
    };
    auto runSound = [&](const Job& job) {
        Entry& e = entries[job.entry];
        std::string error;
        e.clip = Synthesise(e.description, e.name, sr, &error);
        if (!error.empty()) fail(e, error);
        Publish(job.entry);
        published[job.entry] = true;
    };
    std::mutex lane;
    size_t nextMusic = 0;
    bool musicBusy = false;
    std::atomic<size_t> nextSound{0};
    RunParallel(size_t(threads), threads, [&](size_t) {
        for (;;) {
            std::optional<size_t> part;
            {
                std::lock_guard<std::mutex> hold(lane);
                if (!musicBusy && nextMusic < music.size()) {
                    part = nextMusic++;
                    musicBusy = true;
                }
            }
            if (part) {
                runMusic(*part);
                std::lock_guard<std::mutex> hold(lane);
                musicBusy = false;
                continue;
            }
            if (size_t k = nextSound.fetch_add(1); k < sounds.size()) {
                runSound(sounds[k]);
                continue;
            }
            // Only music left: the worker making it goes on with the rest.
            std::lock_guard<std::mutex> hold(lane);
            if (musicBusy || nextMusic == music.size()) return;
        }
    });
    for (size_t i = 0; i < entries.size(); ++i)
        if (!published[i]) Publish(i);
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

LibrarySynthesis::LibrarySynthesis(const std::filesystem::path& audioDir, ClipLibrary& library,
                                   const SynthOptions& options)
    : state_(std::make_shared<State>()) {
    State& st = *state_;
    st.began = std::chrono::steady_clock::now();
    st.sampleRate = std::clamp(options.sampleRate, 8000, 192000);
    // By default one thread fewer than the hardware has: the game's own thread opens the window meanwhile.
    st.threads = std::max(1, options.threads > 0 ? options.threads : UsableCores() - 1);
    st.entries = ReadLibraryFile(audioDir / "sfx.json", "sfx/", st.fileErrors);
    std::vector<Entry> music = ReadLibraryFile(audioDir / "music.json", "bgm/", st.fileErrors);
    for (Entry& e : music) st.entries.push_back(std::move(e));
    st.promises.resize(st.entries.size());
    for (size_t i = 0; i < st.entries.size(); ++i) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = st.entries[i].name;
        clip->sampleRate = st.sampleRate;
        clip->ready = st.promises[i].get_future().share();
        st.clips.push_back(clip);
        library.Add(clip);
    }
    std::shared_ptr<State> shared = state_;
    thread_ = std::thread([shared] {
        // Clips still being made are waited for only where a component needs them; the first
        // pictures on screen matter more.
        LowerThisThreadsPriority();
        NameThisThread("hm-synth");  // and its helpers, which inherit the name
        shared->Run();
#ifdef __GLIBC__
        // The tracks' scratch buffers (tens of MB) go back to the system instead of waiting in the
        // allocator's free lists for a use that never comes.
        malloc_trim(0);
#endif
        shared->done = true;
    });
}

LibrarySynthesis::~LibrarySynthesis() {
    if (thread_.joinable()) thread_.join();
}

bool LibrarySynthesis::Done() const { return state_->done; }

void LibrarySynthesis::Finish(Logs* logs) {
    if (thread_.joinable()) thread_.join();
    if (reported_) return;
    reported_ = true;
    if (!logs) return;
    for (const std::string& f : state_->fileErrors) logs->Diagnostic("audio", f);
    for (const Entry& e : state_->entries)
        if (!e.error.empty()) logs->Diagnostic("audio", e.name + ": " + e.error + " (it is silent)");
    char line[96];
    std::snprintf(line, sizeof line, "synthesised %zu clips in %.0f ms", state_->entries.size(), state_->ms);
    logs->Note("audio", line);
}

void SynthesiseLibrary(const std::filesystem::path& audioDir, ClipLibrary& library, Logs* logs,
                       const SynthOptions& options) {
    LibrarySynthesis synthesis(audioDir, library, options);
    synthesis.Finish(logs);
}
