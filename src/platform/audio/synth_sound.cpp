// Rendering a sound: its layers (each placed by its pan in stereo), the sound's own envelope
// and effects, its reverb; then reversing, DC removal, fades and the peak level.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/audio/synth_render.h"

namespace synth {

// The layers and effects of a sound over `frames` frames, before any reverse, normalising or fades.
Buffer RenderSoundRaw(const Sound& s, long frames, int sr) {
    Buffer out(s.channels, frames);
    const double length = static_cast<double>(frames) / sr;
    std::vector<float> layer(frames);
    Scratch scratch;
    std::vector<float> dry(s.channels == 1 ? 0 : frames);
    for (size_t i = 0; i < s.layers.size(); ++i) {
        const Layer& l = s.layers[i];
        LayerContext ctx;
        ctx.sampleRate = sr;
        ctx.semitones = s.transpose;
        ctx.seed = Mix(s.seed, i);
        ctx.spanSeconds = l.length > 0 ? std::min(l.length, length - l.start) : length - l.start;
        ctx.lengthSeconds = ctx.spanSeconds;
        ctx.gateSeconds = l.env.points.empty() ? std::max(0.0, ctx.spanSeconds - l.env.r) : ctx.spanSeconds;
        // Rendering stops where a layer falls silent by itself; the envelope, sized on the gate, is
        // the same either way.
        if (const double end = NaturalEnd(l); end > 0 && l.length <= 0)
            ctx.lengthSeconds = std::min(ctx.lengthSeconds, end);
        if (!s.bend.IsConstant() || s.bend.First() != 0) {
            ctx.soundBend = &s.bend;
            ctx.soundSpan = length;
        }
        if (ctx.lengthSeconds <= 0) continue;
        if (s.channels == 1) {
            AddLayer(l, ctx, 1.0f, 0, out.samples.data(), frames, scratch);
        } else {
            std::fill(dry.begin(), dry.end(), 0.0f);
            AddLayer(l, ctx, 1.0f, 0, dry.data(), frames, scratch);
            PanInto(dry.data(), out, l.pan, 1.0f);
        }
    }
    std::vector<float> env;
    if (s.hasEnv) {
        env.resize(frames);
        const double gate = s.env.points.empty() ? std::max(0.0, length - s.env.r) : length;
        FillEnvelope(s.env, static_cast<int>(frames), sr, gate, env.data());
    }
    for (int c = 0; c < s.channels; ++c) {
        for (long i = 0; i < frames; ++i) layer[i] = out.samples[i * s.channels + c];
        if (s.hasEnv)
            for (long i = 0; i < frames; ++i) layer[i] *= env[i];
        ApplyEffects(s.fx, layer.data(), frames, sr, length);
        for (long i = 0; i < frames; ++i) out.samples[i * s.channels + c] = layer[i];
    }
    if (s.reverb.Active()) {
        std::vector<float> send(frames);
        for (long i = 0; i < frames; ++i) {
            float sum = 0;
            for (int c = 0; c < s.channels; ++c) sum += out.samples[i * s.channels + c];
            send[i] = sum / s.channels;
        }
        AddReverb(s.reverb, send.data(), out, sr);
    }
    return out;
}

Buffer RenderSound(const Sound& s, int sr) {
    const long frames = std::max(1L, std::lround(s.length * sr));
    Buffer out = RenderSoundRaw(s, frames, sr);
    if (s.reverse)
        for (long i = 0; i < frames / 2; ++i)
            for (int c = 0; c < s.channels; ++c)
                std::swap(out.samples[i * s.channels + c], out.samples[(frames - 1 - i) * s.channels + c]);
    BlockDc(out, sr, false);
    Fade(out, s.fadeIn, s.fadeOut, sr);
    Normalise(out, s.peakDb);
    return out;
}

}  // namespace synth
