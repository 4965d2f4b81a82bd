// Interleaved 16-bit PCM packed without loss, in memory: the synthesised library keeps its long
// clips this way, at about a quarter of their 16-bit size, and the mixer plays straight from it.
//
// A clip is cut into blocks of kBlockFrames frames (the last one may be shorter), each packed on
// its own, so any block decodes without the ones before it. Within a block every channel is
// predicted from its previous samples by the fixed polynomial of order 0..4 that leaves the
// smallest residuals, and the residuals are Rice coded with one parameter per kPartition samples.
// A stereo block is kept as left/right or as mid/side, whichever packs smaller; a block that would
// not get smaller is kept as its plain samples, so packing never costs more than a few bytes per
// block. Nothing is read from or written to files: the format may change with any build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class PackedPcm {
public:
    static constexpr int kBlockFrames = 4096;
    static constexpr int kPartition = 256;  // samples per Rice parameter

    // channels 1 or 2, frames >= 0, `interleaved` holding frames × channels samples. Anything else
    // packs nothing: the result has no frames.
    static PackedPcm Pack(const int16_t* interleaved, int frames, int channels);

    int Frames() const { return frames_; }
    int Channels() const { return channels_; }
    int Blocks() const { return static_cast<int>(blocks_.size()); }
    int BlockFrames(int block) const;  // kBlockFrames, or fewer for the last block
    size_t Bytes() const;              // memory held (capacities), the block table included

    // Writes block's BlockFrames(block) × Channels() samples, interleaved, and nothing past them;
    // block in [0, Blocks()). Allocates nothing: it runs in the audio mix.
    void DecodeBlock(int block, int16_t* out) const;
    // The block's first frame (Channels() samples) without decoding the block: what interpolation
    // reads past the end of the block before it.
    const int16_t* FirstFrame(int block) const { return blocks_[static_cast<size_t>(block)].first; }
    std::vector<int16_t> DecodeAll() const;

private:
    struct Block {
        size_t start = 0;        // byte offset in data_
        int16_t first[2] = {};   // the block's first frame
    };

    int frames_ = 0;
    int channels_ = 1;
    // The blocks one after another, each from a whole byte, then a few zero bytes the decoder
    // may load past the last one.
    std::vector<uint8_t> data_;
    std::vector<Block> blocks_;
};
