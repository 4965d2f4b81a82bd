#include "platform/audio/packed_pcm.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdlib>
#include <cstring>

// A packed block is one byte saying how it is kept, then (unless it is kept plain) one subframe
// per channel (left and right, or mid and side), each from a whole byte, in stereo after two
// bytes (big-endian) giving where the second subframe starts, counted from just after them. A
// subframe is a bit stream, most significant bit first:
//   3 bits     the predictor order 0..4, or kConstant (every sample the same)
//   constant:  17 bits, the value
//   otherwise: `order` warm-up samples of 17 bits each, then for each partition of kPartition
//              sample positions that holds residuals: a 5-bit Rice parameter k and its residuals,
//              zig-zag mapped and Rice coded
// Samples and residuals are 32-bit: side = L − R needs 17 bits, and an order-4 residual of a
// full-scale side channel up to 16 × 65535 < 2^20, so its zig-zag value fits in kRawBits = 21. A
// Rice code whose quotient would reach kEscapeRun is written as kEscapeRun zeros and the value
// in kRawBits instead; so no code is longer than 45 bits, and the decoder reads every code from
// one 64-bit window.

namespace {

enum Mode : uint8_t { kPlain = 0, kSeparate = 1, kMidSide = 2 };

constexpr uint32_t kConstant = 5;
constexpr int kTypeBits = 3;
constexpr int kSampleBits = 17;
constexpr int kParamBits = 5;
constexpr int kMaxParam = 20;
constexpr int kEscapeRun = 24;
constexpr int kRawBits = 21;
// Bytes after the last block: the decoder tops its window up before every code, the last one's
// too, with 8-byte loads that reach up to 15 bytes past the last bit it uses.
constexpr int kPadding = 16;
constexpr int kPartitions = PackedPcm::kBlockFrames / PackedPcm::kPartition;
// Where a stereo block's second channel starts: packed smaller than the plain block, so in 16 bits.
constexpr size_t kOffsetBytes = 2;
static_assert(PackedPcm::kBlockFrames * 2 * sizeof(int16_t) <= 65536);
static_assert(PackedPcm::kBlockFrames % PackedPcm::kPartition == 0);
// The longest code fits in the 56 bits the decoder's window holds at least once topped up.
static_assert(kEscapeRun + kMaxParam <= 56 && kEscapeRun + kRawBits <= 56);

uint32_t ZigZag(int32_t r) { return (static_cast<uint32_t>(r) << 1) ^ static_cast<uint32_t>(r >> 31); }
int32_t UnZigZag(uint32_t u) { return static_cast<int32_t>(u >> 1) ^ -static_cast<int32_t>(u & 1); }
int32_t SignExtend17(uint32_t v) { return static_cast<int32_t>(v << (32 - kSampleBits)) >> (32 - kSampleBits); }

// The zig-zag mapped residuals of the order-P prediction, for samples [P, n).
template <int P>
void Residuals(const int32_t* x, int n, uint32_t* res) {
    for (int i = P; i < n; ++i) {
        int32_t r;
        if constexpr (P == 0) r = x[i];
        else if constexpr (P == 1) r = x[i] - x[i - 1];
        else if constexpr (P == 2) r = x[i] - 2 * x[i - 1] + x[i - 2];
        else if constexpr (P == 3) r = x[i] - 3 * x[i - 1] + 3 * x[i - 2] - x[i - 3];
        else r = x[i] - 4 * x[i - 1] + 6 * x[i - 2] - 4 * x[i - 3] + x[i - 4];
        res[i] = ZigZag(r);
    }
}

// Writes into memory sized beforehand, 32 bits at a time. Never past `end`: a plan that
// miscounted its bits shows up as Overflowed() instead.
class BitWriter {
public:
    BitWriter(uint8_t* begin, uint8_t* end) : out_(begin), end_(end) {}
    // bits in [0, 32]; only the low `bits` of value are written.
    void Put(uint32_t value, int bits) {
        acc_ = (acc_ << bits) | (value & ((uint64_t{1} << bits) - 1));
        count_ += bits;
        if (count_ >= 32) {
            count_ -= 32;
            const uint32_t word = static_cast<uint32_t>(acc_ >> count_);
            for (int b = 0; b < 4; ++b) Byte(static_cast<uint8_t>(word >> (24 - 8 * b)));
        }
    }
    void PutRice(uint32_t value, int k) {
        const uint32_t q = value >> k;
        if (q < kEscapeRun) {
            Put(1, static_cast<int>(q) + 1);
            Put(value, k);
        } else {
            Put(0, kEscapeRun);
            Put(value, kRawBits);
        }
    }
    // Writes what is left, up to a whole byte; returns where the writing ended.
    uint8_t* Finish() {
        Put(0, (8 - count_ % 8) % 8);
        for (; count_ > 0; count_ -= 8) Byte(static_cast<uint8_t>(acc_ >> (count_ - 8)));
        return out_;
    }
    bool Overflowed() const { return overflowed_; }

private:
    uint8_t* out_;
    uint8_t* end_;
    uint64_t acc_ = 0;  // the low count_ bits (fewer than 32) are still to be written
    int count_ = 0;
    bool overflowed_ = false;

    void Byte(uint8_t b) {
        if (out_ == end_) overflowed_ = true;
        else *out_++ = b;
    }
};

// Reads from a 64-bit window refilled whole bytes at a time, so a code costs a few shifts and a
// load is needed only every two or three codes.
class BitReader {
public:
    explicit BitReader(const uint8_t* data) : next_(data) {}
    // bits in [1, 32].
    uint32_t Read(int bits) {
        if (count_ < bits) Refill();
        const uint32_t v = static_cast<uint32_t>(window_ >> (64 - bits));
        Consume(bits);
        return v;
    }
    uint32_t ReadRice(int k) {
        Refill();  // every time: cheaper than a branch that goes either way at random
        const int zeros = std::countl_zero(window_);
        if (zeros < kEscapeRun) {
            // The code's top is its stop bit then the k low bits: 2^k + low. A multiply rather
            // than a shift, since x86 shifts by a variable only through one register.
            const int length = zeros + 1 + k;
            const uint32_t top = static_cast<uint32_t>(window_ >> (64 - length));
            const uint32_t unit = uint32_t{1} << k;
            Consume(length);
            return top + (static_cast<uint32_t>(zeros) - 1) * unit;
        }
        const uint32_t v = static_cast<uint32_t>((window_ << kEscapeRun) >> (64 - kRawBits));
        Consume(kEscapeRun + kRawBits);
        return v;
    }

private:
    const uint8_t* next_;  // the first byte not yet in the window
    uint64_t window_ = 0;  // the next count_ bits from the top down, zeros below them
    int count_ = 0;

    // Tops the window up to 56..63 bits.
    void Refill() {
        uint64_t w;
        std::memcpy(&w, next_, sizeof w);
        if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
        window_ |= w >> count_;
        next_ += (63 - count_) >> 3;
        count_ |= 56;
    }
    void Consume(int bits) {
        window_ <<= bits;
        count_ -= bits;
    }
};

// How one channel of a block is packed, and what it costs.
struct ChannelPlan {
    uint32_t type = 0;  // predictor order, or kConstant
    std::array<uint8_t, kPartitions> params{};
    uint64_t bits = 0;
};

// The bits of v[0, count) Rice coded with parameter k. `any` is every value or-ed together: when
// even it has a quotient below the escape, no code escapes and the sum is a plain one.
template <int Count>
uint64_t RiceBits(const uint32_t* v, int count, int k, uint32_t any) {
    if constexpr (Count > 0) count = Count;
    if ((any >> k) < kEscapeRun) {
        uint32_t quotients = 0;  // at most 256 × 23
        for (int i = 0; i < count; ++i) quotients += v[i] >> k;
        return quotients + static_cast<uint64_t>(count) * static_cast<uint64_t>(k + 1);
    }
    uint64_t bits = 0;
    for (int i = 0; i < count; ++i) {
        const uint32_t q = v[i] >> k;
        bits += q < kEscapeRun ? q + 1 + static_cast<uint32_t>(k) : kEscapeRun + kRawBits;
    }
    return bits;
}

// The Rice parameter for v[0, count), from the values' mean, tried against its neighbours;
// returns it and adds the bits it takes. With the count known when compiling (Count > 0, a
// whole partition) the loops vectorise.
template <int Count = 0>
int ChooseParameter(const uint32_t* v, int count, uint64_t& bits) {
    if constexpr (Count > 0) count = Count;
    uint32_t sum = 0, any = 0;  // the sum at most 256 × 2^21
    for (int i = 0; i < count; ++i) {
        sum += v[i];
        any |= v[i];
    }
    const uint32_t mean = sum / static_cast<uint32_t>(count);
    const int guess = std::clamp(static_cast<int>(std::bit_width(mean)) - 1, 0, kMaxParam);
    int best = guess;
    uint64_t bestBits = RiceBits<Count>(v, count, guess, any);
    for (int k : {guess - 1, guess + 1}) {
        if (k < 0 || k > kMaxParam) continue;
        if (const uint64_t b = RiceBits<Count>(v, count, k, any); b < bestBits) {
            best = k;
            bestBits = b;
        }
    }
    bits += bestBits;
    return best;
}

// Adds each order's |residual| over samples x[0, count) (x at least 4 samples into its block) to
// sums[0..4]. Summed in 32 bits (|residual| < 2^20, so up to 4096 samples), and with the count
// known when compiling (Count > 0), so the loop vectorises.
template <int Count = 0>
void AddAbsResiduals(const int32_t* x, int count, uint64_t* sums) {
    static_assert(Count <= 4096);
    if constexpr (Count > 0) count = Count;
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    for (int i = 0; i < count; ++i) {
        // Each order's residual is the difference of the one below it at i and at i - 1.
        const int32_t d1 = x[i] - x[i - 1], d1b = x[i - 1] - x[i - 2], d1c = x[i - 2] - x[i - 3],
                      d1d = x[i - 3] - x[i - 4];
        const int32_t d2 = d1 - d1b, d2b = d1b - d1c, d2c = d1c - d1d;
        const int32_t d3 = d2 - d2b, d3b = d2b - d2c;
        s0 += static_cast<uint32_t>(std::abs(x[i]));
        s1 += static_cast<uint32_t>(std::abs(d1));
        s2 += static_cast<uint32_t>(std::abs(d2));
        s3 += static_cast<uint32_t>(std::abs(d3));
        s4 += static_cast<uint32_t>(std::abs(d3 - d3b));
    }
    sums[0] += s0;
    sums[1] += s1;
    sums[2] += s2;
    sums[3] += s3;
    sums[4] += s4;
}

// A channel's predictor: the order with the smallest sum of |residual| over the positions every
// order predicts, or kConstant; and that sum, which is what a stereo block's left/right or
// mid/side choice goes by.
struct Predictor {
    uint32_t type = 0;
    uint64_t cost = 0;
};

Predictor ChoosePredictor(const int32_t* x, int n) {
    if (std::all_of(x, x + n, [v = x[0]](int32_t s) { return s == v; })) return {kConstant, 0};
    // A block of four frames or fewer (only ever a clip's last) has nothing to compare on.
    if (n <= 4) return {0, static_cast<uint64_t>(n) << 16};
    uint64_t sums[5] = {};
    int from = 4;
    for (; from + PackedPcm::kPartition <= n; from += PackedPcm::kPartition)
        AddAbsResiduals<PackedPcm::kPartition>(x + from, 0, sums);
    if (from < n) AddAbsResiduals(x + from, n - from, sums);
    const auto best = std::min_element(sums, sums + 5);
    return {static_cast<uint32_t>(best - sums), *best};
}

// Each partition's parameter from its mean, trying its neighbours too, and the bits it all
// takes. Leaves the order's zig-zag residuals in res[order..n).
ChannelPlan Plan(const int32_t* x, int n, Predictor predictor, uint32_t* res) {
    ChannelPlan plan;
    plan.type = predictor.type;
    if (plan.type == kConstant) {
        plan.bits = kTypeBits + kSampleBits;
        return plan;
    }
    const int order = static_cast<int>(plan.type);
    switch (order) {
    case 0: Residuals<0>(x, n, res); break;
    case 1: Residuals<1>(x, n, res); break;
    case 2: Residuals<2>(x, n, res); break;
    case 3: Residuals<3>(x, n, res); break;
    default: Residuals<4>(x, n, res); break;
    }

    plan.bits = kTypeBits + static_cast<uint64_t>(kSampleBits) * order;
    for (int m = 0; m * PackedPcm::kPartition < n; ++m) {
        const int begin = std::max(m * PackedPcm::kPartition, order);
        const int end = std::min((m + 1) * PackedPcm::kPartition, n);
        if (begin >= end) continue;
        const int count = end - begin;
        const int k = count == PackedPcm::kPartition
                          ? ChooseParameter<PackedPcm::kPartition>(res + begin, count, plan.bits)
                          : ChooseParameter(res + begin, count, plan.bits);
        plan.params[static_cast<size_t>(m)] = static_cast<uint8_t>(k);
        plan.bits += kParamBits;
    }
    return plan;
}

void WriteChannel(BitWriter& w, const int32_t* x, int n, const ChannelPlan& plan, const uint32_t* res) {
    w.Put(plan.type, kTypeBits);
    if (plan.type == kConstant) {
        w.Put(static_cast<uint32_t>(x[0]), kSampleBits);
        return;
    }
    const int order = static_cast<int>(plan.type);
    for (int i = 0; i < order; ++i) w.Put(static_cast<uint32_t>(x[i]), kSampleBits);
    for (int m = 0; m * PackedPcm::kPartition < n; ++m) {
        const int begin = std::max(m * PackedPcm::kPartition, order);
        const int end = std::min((m + 1) * PackedPcm::kPartition, n);
        if (begin >= end) continue;
        const int k = plan.params[static_cast<size_t>(m)];
        w.Put(static_cast<uint32_t>(k), kParamBits);
        for (int i = begin; i < end; ++i) {
            assert(res[i] < (uint32_t{1} << kRawBits));
            w.PutRice(res[i], k);
        }
    }
}

// A channel's subframe up to its residuals: fills a constant channel, or reads the warm-up
// samples. Returns the order, or -1 for a constant channel (it has no residuals).
int DecodeHead(BitReader& r, int n, int32_t* x) {
    const uint32_t type = r.Read(kTypeBits);
    if (type == kConstant) {
        std::fill(x, x + n, SignExtend17(r.Read(kSampleBits)));
        return -1;
    }
    assert(type <= 4);
    const int order = static_cast<int>(type);
    for (int i = 0; i < order; ++i) x[i] = SignExtend17(r.Read(kSampleBits));
    return order;
}

// Where partition [lo, end) of a channel begins to hold residuals: end if it holds none.
int ResidualsFrom(int lo, int end, int order) { return order < 0 ? end : std::min(std::max(lo, order), end); }

// Residuals back into samples, one loop per order, the samples before in registers (through
// memory every sample would wait for the store before).
void Restore(int32_t* x, int n, int order) {
    if (order < 1 || n <= order) return;
    int32_t x1 = x[order - 1], x2 = order > 1 ? x[order - 2] : 0, x3 = order > 2 ? x[order - 3] : 0,
            x4 = order > 3 ? x[order - 4] : 0;
    switch (order) {
    case 1:
        for (int i = 1; i < n; ++i) x[i] = x1 = x[i] + x1;
        break;
    case 2:
        for (int i = 2; i < n; ++i) {
            const int32_t v = x[i] + 2 * x1 - x2;
            x[i] = v;
            x2 = x1;
            x1 = v;
        }
        break;
    case 3:
        for (int i = 3; i < n; ++i) {
            const int32_t v = x[i] + 3 * (x1 - x2) + x3;
            x[i] = v;
            x3 = x2;
            x2 = x1;
            x1 = v;
        }
        break;
    default:
        for (int i = 4; i < n; ++i) {
            const int32_t v = x[i] + 4 * (x1 + x3) - 6 * x2 - x4;
            x[i] = v;
            x4 = x3;
            x3 = x2;
            x2 = x1;
            x1 = v;
        }
        break;
    }
}

// The readers are taken by value so the compiler keeps them in registers (x's stores could
// otherwise be a reader's count, both being int).
void DecodeChannel(BitReader r, int n, int32_t* x) {
    const int order = DecodeHead(r, n, x);
    for (int lo = 0; lo < n; lo += PackedPcm::kPartition) {
        const int end = std::min(lo + PackedPcm::kPartition, n);
        const int begin = ResidualsFrom(lo, end, order);
        if (begin == end) continue;
        const int k = static_cast<int>(r.Read(kParamBits));
        for (int i = begin; i < end; ++i) x[i] = UnZigZag(r.ReadRice(k));
    }
    Restore(x, n, order);
}

// Both channels of a stereo block at once: every code depends on the one before it, so two
// streams side by side keep the processor twice as busy as one after the other.
void DecodeChannels(BitReader r0, BitReader r1, int n, int32_t* a, int32_t* b) {
    const int order0 = DecodeHead(r0, n, a), order1 = DecodeHead(r1, n, b);
    for (int lo = 0; lo < n; lo += PackedPcm::kPartition) {
        const int end = std::min(lo + PackedPcm::kPartition, n);
        const int begin0 = ResidualsFrom(lo, end, order0), begin1 = ResidualsFrom(lo, end, order1);
        const int k0 = begin0 < end ? static_cast<int>(r0.Read(kParamBits)) : 0;
        const int k1 = begin1 < end ? static_cast<int>(r1.Read(kParamBits)) : 0;
        const int both = std::max(begin0, begin1);
        for (int i = begin0; i < both; ++i) a[i] = UnZigZag(r0.ReadRice(k0));
        for (int i = begin1; i < both; ++i) b[i] = UnZigZag(r1.ReadRice(k1));
        for (int i = both; i < end; ++i) {
            a[i] = UnZigZag(r0.ReadRice(k0));
            b[i] = UnZigZag(r1.ReadRice(k1));
        }
    }
    Restore(a, n, order0);
    Restore(b, n, order1);
}

// What one Pack call reuses from block to block: the channels as 32-bit samples (left, right,
// mid, side) and each one's residuals.
struct Scratch {
    std::vector<int32_t> x[4];
    std::vector<uint32_t> res[4];
    Scratch() {
        for (auto& v : x) v.resize(PackedPcm::kBlockFrames);
        for (auto& v : res) v.resize(PackedPcm::kBlockFrames);
    }
};

void PackBlock(const int16_t* in, int n, int channels, Scratch& s, std::vector<uint8_t>& data) {
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) s.x[c][static_cast<size_t>(i)] = in[i * channels + c];
    int candidates = channels;
    if (channels == 2) {
        for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
            s.x[2][i] = (s.x[0][i] + s.x[1][i]) >> 1;  // the bit lost here is side's lowest
            s.x[3][i] = s.x[0][i] - s.x[1][i];
        }
        candidates = 4;
    }
    Predictor predictors[4];
    for (int c = 0; c < candidates; ++c) predictors[c] = ChoosePredictor(s.x[c].data(), n);
    int first = 0;  // the candidate the block keeps, with the one after it if stereo
    Mode mode = kSeparate;
    if (channels == 2 && predictors[2].cost + predictors[3].cost < predictors[0].cost + predictors[1].cost) {
        first = 2;
        mode = kMidSide;
    }
    ChannelPlan plans[4];
    for (int c = first; c < first + channels; ++c)
        plans[c] = Plan(s.x[c].data(), n, predictors[c], s.res[c].data());
    // Each channel from a whole byte, and in stereo where the second one starts.
    size_t bytes = channels == 2 ? kOffsetBytes : 0;
    for (int c = first; c < first + channels; ++c) bytes += (plans[c].bits + 7) / 8;
    const size_t plainBytes = static_cast<size_t>(n) * static_cast<size_t>(channels) * sizeof(int16_t);
    const size_t start = data.size();
    auto keepPlain = [&] {
        data.resize(start + 1 + plainBytes);
        data[start] = kPlain;
        std::memcpy(data.data() + start + 1, in, plainBytes);
    };
    if (bytes >= plainBytes) {
        keepPlain();
        return;
    }
    data.resize(start + 1 + bytes);
    data[start] = mode;
    uint8_t* at = data.data() + start + 1 + (channels == 2 ? kOffsetBytes : 0);
    bool overflowed = false;
    for (int c = first; c < first + channels; ++c) {
        if (c > first) {
            const size_t offset = static_cast<size_t>(at - (data.data() + start + 1 + kOffsetBytes));
            data[start + 1] = static_cast<uint8_t>(offset >> 8);
            data[start + 2] = static_cast<uint8_t>(offset);
        }
        BitWriter w(at, data.data() + data.size());
        WriteChannel(w, s.x[c].data(), n, plans[c], s.res[c].data());
        at = w.Finish();
        overflowed = overflowed || w.Overflowed();
    }
    // The plan counts every bit it writes; should it ever not, the block is kept plain rather
    // than cut short.
    assert(!overflowed && at == data.data() + data.size());
    if (overflowed || at != data.data() + data.size()) keepPlain();
}

}  // namespace

PackedPcm PackedPcm::Pack(const int16_t* interleaved, int frames, int channels) {
    PackedPcm out;
    if ((channels != 1 && channels != 2) || frames <= 0 || !interleaved) return out;
    out.frames_ = frames;
    out.channels_ = channels;
    const int blocks = (frames - 1) / kBlockFrames + 1;
    out.blocks_.resize(static_cast<size_t>(blocks));
    // Never more than the plain samples and a byte per block: no growing on the way.
    out.data_.reserve(static_cast<size_t>(frames) * static_cast<size_t>(channels) * sizeof(int16_t) +
                      static_cast<size_t>(blocks) + kPadding);
    Scratch scratch;
    for (int b = 0; b < blocks; ++b) {
        const int16_t* in = interleaved + static_cast<size_t>(b) * kBlockFrames * static_cast<size_t>(channels);
        Block& block = out.blocks_[static_cast<size_t>(b)];
        block.start = out.data_.size();
        std::copy(in, in + channels, block.first);
        PackBlock(in, out.BlockFrames(b), channels, scratch, out.data_);
    }
    out.data_.resize(out.data_.size() + kPadding, 0);
    out.data_.shrink_to_fit();
    return out;
}

int PackedPcm::BlockFrames(int block) const {
    return block + 1 < Blocks() ? kBlockFrames : frames_ - block * kBlockFrames;
}

size_t PackedPcm::Bytes() const { return data_.capacity() + blocks_.capacity() * sizeof(Block); }

void PackedPcm::DecodeBlock(int block, int16_t* out) const {
    assert(block >= 0 && block < Blocks());
    const int n = BlockFrames(block);
    const uint8_t* p = data_.data() + blocks_[static_cast<size_t>(block)].start;
    const uint8_t mode = *p++;
    if (mode == kPlain) {
        std::memcpy(out, p, static_cast<size_t>(n) * static_cast<size_t>(channels_) * sizeof(int16_t));
        return;
    }
    int32_t a[kBlockFrames];
    if (channels_ == 1) {
        DecodeChannel(BitReader(p), n, a);
        for (int i = 0; i < n; ++i) out[i] = static_cast<int16_t>(a[i]);
        return;
    }
    int32_t b[kBlockFrames];
    const size_t second = size_t{p[0]} << 8 | p[1];
    DecodeChannels(BitReader(p + kOffsetBytes), BitReader(p + kOffsetBytes + second), n, a, b);
    if (mode == kMidSide) {
        for (int i = 0; i < n; ++i) {
            const int32_t side = b[i];
            const int32_t sum = a[i] * 2 + (side & 1);  // left + right, mid's lost bit restored
            const int32_t left = (sum + side) >> 1;
            out[2 * i] = static_cast<int16_t>(left);
            out[2 * i + 1] = static_cast<int16_t>(left - side);
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        out[2 * i] = static_cast<int16_t>(a[i]);
        out[2 * i + 1] = static_cast<int16_t>(b[i]);
    }
}

std::vector<int16_t> PackedPcm::DecodeAll() const {
    std::vector<int16_t> out(static_cast<size_t>(frames_) * static_cast<size_t>(channels_));
    for (int b = 0; b < Blocks(); ++b)
        DecodeBlock(b, out.data() + static_cast<size_t>(b) * kBlockFrames * static_cast<size_t>(channels_));
    return out;
}
