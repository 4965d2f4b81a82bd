#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ref.h"
#include "platform/runtime/draw_list.h"
#include "platform/sdl/raster_queue.h"
#include "platform/sdl/svg_raster.h"
#include "platform/sdl/text_raster.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
class Engine;

// Draws the engine's scene into an SDL renderer, back to front in draw-list order.
//
// Contract:
// - The main camera shows 3840 × 2160 world units centred on its world position inside its
//   viewport (fractions of the output, origin top left); everything outside it is black, and so is
//   the whole output when there is no main camera. World y points up, screen y down.
// - A sprite is a textured quad through its world matrix, projected orthographically (x and y
//   rotations foreshorten, z rotations turn). Its size in world units is Sprite::size, or the
//   picture's own size when that is 0 × 0 (one SVG unit is one world unit). The pivot is a fraction
//   of the size measured from the picture's bottom-left corner (world y up), and sits on the
//   object's position. The tint multiplies every pixel, alpha included.
// - Pictures are rasterised on worker threads, never inside Draw, at the scale they are shown at
//   (output pixels per picture unit, the object's world scale included), rounded up to a power of
//   √2. A picture whose raster at that scale would exceed kWholeRasterLimit pixels a side is drawn
//   from kTileSize tiles of its visible part instead. Until a raster is ready the picture is drawn
//   from another raster of it at another scale when one is cached (scaled), otherwise not at all.
// - Off-screen sprites near the viewport (within one viewport of its edges: the next wall, the
//   next scroll) are rasterised too, so turning there does not show them empty; far ones (close-ups,
//   other rooms) only at a sixteenth of the pixels, as the stand-in shown on arriving there until
//   the sharp raster is in. Both only while the textures fit comfortably in the budget; tiles only
//   for what is visible. What is on screen is rasterised before anything near, and near before far;
//   nothing is asked for ahead while pictures are still being opened (one of them may be on screen).
//   Only pictures near or on screen keep their parsed documents; the others are parsed again when
//   they are next rasterised.
// - A picture of one flat colour (found on a raster of at most 16 pixels a side, for files of up
//   to 4 KiB) keeps only that raster and is drawn from it stretched, looking the same edge to edge.
// - A text label is drawn centred on its object's position, at its font size times the output
//   pixels per world unit times the object's world scale; a box width wraps it. Its colour
//   multiplies the glyphs. A label's font family, when it names one, draws every glyph it has, the
//   game's families the rest; one that is not installed is reported once ("assets: fonts: ...")
//   and the game's draw the label. Until a changed label's new raster is ready, its last one stays.
// - Textures not drawn in the current frame are evicted, least recently drawn first, once the
//   resident textures pass the budget; past half of it, the sharp rasters of pictures that were not
//   near in the last kRecentlyNearFrames drawn frames already go, each picture's smallest raster
//   staying as its stand-in when it is small (up to a megabyte; a picture that had only sharp ones
//   is given a small one in their place). Uploading is the only raster work Draw does.
// - On SDL's software renderer an upright quad within half a pixel of its texels' size is copied
//   texel for pixel at the nearest whole pixel, and an upright flat picture is a filled rectangle
//   of its colour: both look the same as the filtered quad and skip the stretcher.
// - A picture that cannot be loaded is reported once to the engine's diagnostics ("assets: ...")
//   and draws nothing.
// - The renderer is used from one thread (the one that owns the SDL renderer), and must be
//   destroyed before the SDL renderer is.
class SceneRenderer {
public:
    static constexpr int kWholeRasterLimit = 4096;          // pixels a side of a whole-picture raster
    static constexpr int kTileSize = 1024;                  // pixels a side of a zoomed picture's tile
    static constexpr size_t kDefaultBudget = size_t(96) << 20;  // bytes of resident textures
    // Drawn frames a picture keeps its sharp rasters after it was last near (see above).
    static constexpr uint64_t kRecentlyNearFrames = 600;

    // workerThreads 0: the cores the process may run on (its CPU mask), at most 4.
    SceneRenderer(SDL_Renderer* renderer, std::filesystem::path artDir, int workerThreads = 0);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the current render target and draws the scene into it (outputWidth × outputHeight
    // pixels). Does not present.
    void Draw(Engine& engine, int outputWidth, int outputHeight);
    // Draws, waits for the rasters that frame asked for, and draws again, until a frame was drawn
    // with every raster it wanted (or maxRounds frames were drawn). For screenshots and tests.
    void DrawWhenReady(Engine& engine, int outputWidth, int outputHeight, int maxRounds = 16);
    // Rasterisations or uploads are pending.
    bool Busy() const;
    // Waits until every queued rasterisation has finished and uploads the results.
    void WaitIdle();
    // True when a Draw now would show something else than the last one did: the scene changed
    // or rasters arrived. An output size of 0 stands for the last one drawn.
    bool NeedsRedraw(Engine& engine, int outputWidth = 0, int outputHeight = 0);

    // The pixel size and style a label is rasterised with where a world unit is pixelsPerUnit output
    // pixels; false when it is too small to draw (or has no font size).
    static bool LabelRaster(const TextLabel& label, float pixelsPerUnit, int& pixelSize, TextRaster::Style& style);

    // The label rasteriser, e.g. for its Error(). Workers use it, so touch it only while !Busy().
    TextRaster& Text() { return text_; }

    // For tests that look at the raster queue: while held, no raster starts (release before
    // waiting). QueuedPriority is where the whole raster of `image` at `scale` (pixels per picture
    // unit) waits, 0 most urgent, or -1 when it is not waiting.
    void HoldRasters(bool held) { queue_.Hold(held); }
    int QueuedPriority(const std::string& image, float scale);

    // For a screen that has been still a while: past half of the budget, the sharp rasters of the
    // pictures not near in the last frame drawn go now, however recently they were (a turn round
    // the room that has ended), as the rule above would once they had been away long enough.
    void ReleaseFarRasters();

    void SetTextureBudget(size_t bytes) { budget_ = bytes; }
    size_t TextureBytes() const { return textureBytes_; }
    // Rasters uploaded since the renderer was made.
    int UploadCount() const { return uploads_; }

    // What the last Draw did, counted in draw-list items.
    struct FrameStats {
        int items = 0;        // sprites and labels in the draw list
        int drawn = 0;        // drawn from a raster at the wanted scale
        int standIns = 0;     // drawn, partly or wholly, from a raster at another scale
        int missing = 0;      // wanted but nothing to draw yet (or the picture failed)
        int quads = 0;        // textured quads submitted
    };
    const FrameStats& LastFrame() const { return stats_; }

    // The resident textures, for tests and debugging.
    struct TextureInfo {
        enum class Kind { Whole, Tile, Text };
        Kind kind = Kind::Whole;
        std::string name;    // image path, or the label's text
        float scale = 0;     // pixels per picture unit; a label's pixel size
        int width = 0, height = 0;
    };
    std::vector<TextureInfo> ResidentTextures() const;

private:
    // A texture in the cache, or the promise of one.
    struct Raster {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // pixels
        uint64_t ticket = 0;        // the job making it, 0 when none is queued or running
        int priority = 0;           // the job's place on the queue (Ahead)
        uint64_t wanted = 0;        // the last frame that asked for it
        uint64_t lastDrawn = 0;     // frame
        bool failed = false;        // rasterising or uploading gave nothing; not tried again
    };
    struct TileKey {
        int bucket = 0, x = 0, y = 0;  // scale bucket, column, row
        auto operator<=>(const TileKey&) const = default;
    };
    struct Picture {
        std::shared_ptr<SvgPicture> picture;  // null until loaded, and for good when it failed
        // The parsed document is kept while the picture is near or on screen; others drop it once
        // their rasters are made (a render parses it again).
        bool documentHeld = false;
        uint64_t nearFrame = 0;  // the last frame it was near or on screen
        // A picture of one flat colour (a fade, a dark overlay) looks the same from a raster of a
        // few pixels scaled up, so that is the only one it gets: flatBucket, once the first
        // raster found it flat. Only small files are checked (flatChecked once it was).
        bool flatChecked = false;
        std::optional<int> flatBucket;
        std::optional<uint32_t> flatPixel;  // its colour, ARGB as the raster holds it
        std::map<int, Raster> wholes;   // by scale bucket
        std::map<TileKey, Raster> tiles;
    };
    // What a label raster was made from.
    struct LabelLook {
        std::string text;
        int pixelSize = 0;
        TextRaster::Style style;
        std::string font;
        float fontSize = 0;  // world units, for the raster's size in the label's own units
    };
    struct Label {
        AnchorPtr anchor;  // the owner's; kept so a new label at a reused address is not taken for this one
        LabelLook shown;   // what `raster` holds
        Raster raster;
        LabelLook pending;
        uint64_t pendingTicket = 0;
        uint64_t seen = 0;  // the last frame it was in the draw list
    };
    // A queued or running job and what it brings back.
    struct Job {
        enum class Kind { Load, Whole, Tile, Text, Drop };
        Kind kind = Kind::Load;
        std::string image;
        int bucket = 0;
        TileKey tile;
        const TextLabel* label = nullptr;
        LabelLook look;
        // Written by the worker, read after the job finished.
        std::shared_ptr<SvgPicture> picture;
        bool flatChecked = false;       // the worker looked at a small raster first
        std::optional<int> flatBucket;  // and it was one colour: raster is at this bucket instead
        RasterImage raster;
        std::string error;
    };
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Affine;
    // Output pixels from world units, for one frame.
    struct View {
        float centreX = 0, centreY = 0;  // output pixel of the camera's position
        float camX = 0, camY = 0;        // the camera's world position
        float sx = 0, sy = 0;            // output pixels per world unit
        int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // the viewport in whole pixels
        int outputWidth = 0, outputHeight = 0;
        // An object's local units (its world matrix projected along z) to output pixels.
        Affine ToOutput(const Mat4& world) const;
    };
    // screen = origin + x·u + y·v, from the local units of a quad.
    struct Affine {
        float ox = 0, oy = 0, ux = 0, uy = 0, vx = 0, vy = 0;
    };
    struct UvRect {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };

    void Collect();
    void Finish(uint64_t ticket, Job& job);
    SDL_Texture* Upload(RasterImage& image);
    void DestroyTexture(Raster& raster);
    void DrawSprite(const DrawItem& item, const View& view);
    void DrawLabel(const DrawItem& item, const View& view);
    // Draws the picture rectangle (x0, y0)–(x1, y1), in picture units, from a raster at `scale`
    // whose first pixel is the picture point (originX, originY).
    void DrawFrom(Raster& r, float scale, float originX, float originY, const Affine& picture, float x0,
                  float y0, float x1, float y1, uint32_t colour);
    // The cached whole raster nearest to `bucket`, or null; `bucketOut` is its bucket.
    Raster* StandIn(Picture& p, int bucket, int& bucketOut);
    bool FillFlat(uint32_t pixel, const Affine& a, float w, float h, uint32_t colour);
    bool CopyOneToOne(SDL_Texture* texture, const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight, uint32_t colour);
    bool TurnFiltered(SDL_Texture* texture, const Affine& a, float x0, float y0, float x1, float y1, UvRect uv,
                      uint32_t colour, int textureWidth, int textureHeight);
    void Quad(SDL_Texture* texture, const Affine& a, float x0, float y0, float x1, float y1, UvRect uv,
              uint32_t colour);
    Picture& PictureFor(const std::string& image);
    // How soon a raster is wanted; also its priority on the workers' queue.
    enum class Ahead { OnScreen = 0, Near = 1, Far = 2 };
    void RequestWhole(const std::string& image, Picture& p, int bucket, Ahead ahead);
    void RequestTile(const std::string& image, Picture& p, TileKey key, float x, float y, float w, float h);
    void RequestLabel(const TextLabel& label, Label& entry, LabelLook look);
    // The rasteriser for a label's font: text_ for none, else one made on first use with that family
    // ahead of the game's (a missing family is reported once and the game's draw the label).
    TextRaster& TextFor(const std::string& font);
    uint64_t Submit(std::shared_ptr<Job> job, std::function<void()> work, int priority);
    int WholeLimit() const;
    void EndFrame();
    // Drops the parsed documents of pictures that were not near this frame and have no raster on its way.
    void DropDistantDocuments();
    // `still`: what was near in the last frame drawn counts as near, however recently the rest was.
    void Evict(bool still = false);
    void ForgetEmptyTiles();
    // 0xRRGGBBAA for the vertices, premultiplied when the renderer blends premultiplied textures.
    uint32_t VertexColour(Color c) const;

    SDL_Renderer* renderer_;
    std::filesystem::path artDir_;
    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;
    } clip_;  // the viewport being drawn into, output pixels
    bool premultiplied_ = false;
    bool software_ = false;  // SDL's software renderer: turned triangles are not filtered   // the renderer blends premultiplied textures; else they are converted
    int maxTextureSide_ = 0;       // the renderer's limit, 0 for none
    size_t budget_ = kDefaultBudget;
    size_t textureBytes_ = 0;
    int uploads_ = 0;
    int loading_ = 0;  // pictures whose size is still being read: until then nothing is asked for ahead
    uint64_t frame_ = 0;
    uint64_t nextTicket_ = 1;
    uint64_t lastSignature_ = 0;
    bool drawnOnce_ = false;
    bool changedSinceDraw_ = false;  // rasters arrived or failed since the last Draw
    int lastWidth_ = 0, lastHeight_ = 0;
    FrameStats stats_;

    std::mutex textMutex_;  // TextRaster is used by one thread at a time
    TextRaster text_;
    std::map<std::string, std::unique_ptr<TextRaster>> fontText_;  // by the labels' font; made on the drawing thread
    bool reportedFontError_ = false;

    std::unordered_map<std::string, Picture, StringHash, std::equal_to<>> pictures_;
    std::unordered_map<const TextLabel*, Label> labels_;
    std::unordered_map<uint64_t, std::shared_ptr<Job>> jobs_;  // queued or running, by ticket
    struct Pending {
        uint64_t ticket = 0;
        std::function<void()> work;
        int priority = 0;  // Ahead
    };
    std::vector<Pending> toPush_;  // pushed at the frame's end
    std::vector<uint64_t> toPromote_;  // queued jobs whose pictures came on screen, moved up at the frame's end
    std::vector<std::string> diagnostics_;  // waiting for the next Draw's engine
    std::vector<DrawItem> items_;
    std::vector<uint64_t> finished_;
    std::vector<std::pair<uint64_t, Raster*>> evictScratch_;

    // Declared last: its workers stop before anything above goes away.
    RasterQueue queue_;
};
