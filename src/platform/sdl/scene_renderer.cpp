#include "platform/sdl/scene_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/engine.h"
#include "platform/runtime/cores.h"

namespace fs = std::filesystem;

namespace {

// Above this many tiles for one picture in one frame something is badly off (a huge picture seen
// edge on); the stand-in is drawn instead.
constexpr int kMaxTilesPerPicture = 256;

// Off-screen pictures are rasterised ahead only while the textures stay under this share of the
// budget, so prefetching never pushes out what is on screen.
constexpr size_t kPrefetchShareNumerator = 3, kPrefetchShareDenominator = 4;

// Past this share of the budget, the sharp rasters of pictures that are not near (walls left
// behind, close-ups closed) go, least recently drawn first, each picture's smallest raster kept as
// its stand-in: returning there shows that at once and the sharp raster soon after.
constexpr size_t kFarShareNumerator = 1, kFarShareDenominator = 2;
// A picture near or on screen within the last kRecentlyNearFrames drawn frames (ten seconds of
// motion) keeps its sharp rasters past half of the budget too: turning round the room passes every
// wall (and what lies near the turn's ends) within seconds, and giving up their rasters as they go
// behind would make them again on every turn.

// A far picture's raster ahead is this many buckets below its scale: a quarter of it each way,
// a sixteenth of the memory.
constexpr int kFarBucketsDown = 4;
// A far picture's smallest raster is kept as its stand-in only up to this size (a wall's stand-in
// is half a megabyte); a larger one is evicted like the rest.
constexpr size_t kStandInBytes = size_t(1) << 20;
// A turned quad is drawn in cells of at most this many texels and output pixels a side (SDL's
// software renderer fails on larger turned triangles), at most kMaxTurnedCells each way.
constexpr float kTurnedCell = 256;
constexpr int kMaxTurnedCells = 64;
// Turned pictures up to this many texels are drawn filtered by the software renderer (512 × 512).
constexpr int64_t kFilteredTurnTexels = int64_t(512) * 512;
// Pictures in files up to this size are checked for being one flat colour, from a raster whose
// longer side is at most this many pixels.
constexpr size_t kFlatCheckFileBytes = 4096;
constexpr float kFlatProbePixels = 16;

// Scale buckets are powers of √2: bucket b is 2^(b/2) pixels per picture unit. A scale rounds up
// to the next bucket, so a raster is never enlarged by more than float noise.
// Buckets stay within 2^±20 pixels per unit, far past anything a scene shows, so that the pixel
// and tile counts below stay in range whatever a transform says.
constexpr int kMinBucket = -40, kMaxBucket = 40;
int BucketFor(float scale) {
    return std::clamp(int(std::ceil(std::clamp(std::log2(scale) * 2 - 1e-3f, -64.0f, 64.0f))), kMinBucket, kMaxBucket);
}
float BucketScale(int bucket) { return std::exp2(float(bucket) / 2); }
// The largest bucket whose scale is at most `scale`.
int BucketAtMost(float scale) {
    return std::clamp(int(std::floor(std::clamp(std::log2(scale) * 2 + 1e-3f, -64.0f, 64.0f))), kMinBucket, kMaxBucket);
}

double Pixels(float units, float scale) { return std::ceil(double(units) * scale - 1e-3); }

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// For renderers that only blend straight alpha (SDL's software renderer among them).
void Unpremultiply(RasterImage& image) {
    for (uint32_t& p : image.pixels) {
        uint32_t a = p >> 24;
        if (a == 0 || a == 255) continue;
        auto channel = [&](int shift) { return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a); };
        p = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
}

// The convex quad `quad` cut to `rect` (Sutherland–Hodgman, one edge at a time), texture
// coordinates following the positions; writes at most 8 vertices and returns how many.
int ClipToRect(const SDL_Vertex (&quad)[4], SDL_Vertex (&out)[8], const SDL_FRect& rect) {
    SDL_Vertex a[8], b[8];
    int n = 4;
    std::copy(std::begin(quad), std::end(quad), a);
    // Signed distance inside each edge: left, right, top, bottom.
    auto inside = [&rect](const SDL_Vertex& p, int edge) {
        switch (edge) {
        case 0: return p.position.x - rect.x;
        case 1: return rect.x + rect.w - p.position.x;
        case 2: return p.position.y - rect.y;
        default: return rect.y + rect.h - p.position.y;
        }
    };
    auto between = [](const SDL_Vertex& p, const SDL_Vertex& q, float t) {
        SDL_Vertex r = p;
        r.position.x = p.position.x + (q.position.x - p.position.x) * t;
        r.position.y = p.position.y + (q.position.y - p.position.y) * t;
        r.tex_coord.x = p.tex_coord.x + (q.tex_coord.x - p.tex_coord.x) * t;
        r.tex_coord.y = p.tex_coord.y + (q.tex_coord.y - p.tex_coord.y) * t;
        return r;
    };
    SDL_Vertex* from = a;
    SDL_Vertex* to = b;
    for (int edge = 0; edge < 4 && n > 0; ++edge) {
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const SDL_Vertex& p = from[i];
            const SDL_Vertex& q = from[(i + 1) % n];
            float dp = inside(p, edge), dq = inside(q, edge);
            if (dp >= 0) to[m++] = p;
            if ((dp >= 0) != (dq >= 0) && m < 8) to[m++] = between(p, q, dp / (dp - dq));
        }
        n = m;
        std::swap(from, to);
    }
    std::copy(from, from + n, out);
    return n;
}

// Every pixel the picture covers whole is the same, and there are at least three of them each
// way; the last column and row may be cut by its edge, so they are left out (a flat picture is
// drawn from those whole pixels only).
bool IsFlat(const RasterImage& image, float width, float height, float scale) {
    int w = std::min(int(std::floor(width * scale + 1e-3f)), image.width);
    int h = std::min(int(std::floor(height * scale + 1e-3f)), image.height);
    if (w < 3 || h < 3) return false;
    const uint32_t first = image.pixels.front();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (image.pixels[size_t(y) * size_t(image.width) + size_t(x)] != first) return false;
    return true;
}

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, fs::path artDir, int workerThreads)
    : renderer_(renderer),
      artDir_(std::move(artDir)),
      text_(TextRaster::DefaultFamilies(), 8),
      queue_(workerThreads > 0 ? workerThreads : std::clamp(UsableCores(), 1, 4)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        if (info.max_texture_width > 0 && info.max_texture_height > 0)
            maxTextureSide_ = std::min(info.max_texture_width, info.max_texture_height);
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    if (SDL_Texture* probe = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        premultiplied_ = SDL_SetTextureBlendMode(probe, PremultipliedBlend()) == 0;
        SDL_DestroyTexture(probe);
    }
}

SceneRenderer::~SceneRenderer() {
    queue_.DropQueued([](uint64_t) { return true; });
    queue_.WaitIdle();
    for (auto& [name, p] : pictures_) {
        for (auto& [bucket, r] : p.wholes) DestroyTexture(r);
        for (auto& [key, r] : p.tiles) DestroyTexture(r);
    }
    for (auto& [label, entry] : labels_) DestroyTexture(entry.raster);
}

// ---- Frame -------------------------------------------------------------------------------------

void SceneRenderer::Draw(Engine& engine, int outputWidth, int outputHeight) {
    Collect();
    changedSinceDraw_ = false;
    ++frame_;
    stats_ = {};
    for (const std::string& line : diagnostics_) engine.GetLogs().Diagnostic("assets", line);
    diagnostics_.clear();
    if (!reportedFontError_ && !text_.Error().empty()) {
        engine.GetLogs().Diagnostic("assets", "fonts: " + text_.Error());
        reportedFontError_ = true;
    }

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    Scene& scene = engine.GetScene();
    GameObject* camera = scene.MainCamera();
    BuildDrawList(scene, items_);
    lastSignature_ = DrawListSignature(items_, camera, outputWidth, outputHeight);
    lastWidth_ = outputWidth;
    lastHeight_ = outputHeight;
    drawnOnce_ = true;
    stats_.items = int(items_.size());

    if (camera && outputWidth > 0 && outputHeight > 0) {
        const Camera& c = *camera->FindCamera();
        Vec3 at = camera->Position();
        float w = float(outputWidth), h = float(outputHeight);
        float vx = c.viewport[0] * w, vy = c.viewport[1] * h, vw = c.viewport[2] * w, vh = c.viewport[3] * h;
        View view;
        view.sx = vw / Camera::kViewWidth;
        view.sy = vh / Camera::kViewHeight;
        view.centreX = vx + vw / 2;
        view.centreY = vy + vh / 2;
        view.camX = at.x;
        view.camY = at.y;
        view.clipX0 = std::clamp(int(std::lround(vx)), 0, outputWidth);
        view.clipY0 = std::clamp(int(std::lround(vy)), 0, outputHeight);
        view.clipX1 = std::clamp(int(std::lround(vx + vw)), 0, outputWidth);
        view.clipY1 = std::clamp(int(std::lround(vy + vh)), 0, outputHeight);
        view.outputWidth = outputWidth;
        view.outputHeight = outputHeight;
        if (view.sx > 0 && view.sy > 0 && view.clipX1 > view.clipX0 && view.clipY1 > view.clipY0) {
            SDL_Rect clip{view.clipX0, view.clipY0, view.clipX1 - view.clipX0, view.clipY1 - view.clipY0};
            SDL_RenderSetClipRect(renderer_, &clip);
            clip_ = {float(clip.x), float(clip.y), float(clip.w), float(clip.h)};  // for turned quads
            for (const DrawItem& item : items_) {
                if (item.kind == DrawItem::Kind::Sprite) DrawSprite(item, view);
                else DrawLabel(item, view);
            }
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
    }
    EndFrame();
}

void SceneRenderer::DrawWhenReady(Engine& engine, int outputWidth, int outputHeight, int maxRounds) {
    for (int round = 0; round < maxRounds; ++round) {
        Draw(engine, outputWidth, outputHeight);
        if (jobs_.empty()) return;  // nothing that frame wanted is still on its way
        WaitIdle();
    }
}

bool SceneRenderer::Busy() const { return !jobs_.empty(); }

void SceneRenderer::WaitIdle() {
    queue_.WaitIdle();
    Collect();
}

bool SceneRenderer::NeedsRedraw(Engine& engine, int outputWidth, int outputHeight) {
    Collect();
    if (!drawnOnce_ || changedSinceDraw_) return true;
    if (outputWidth <= 0 || outputHeight <= 0) {
        outputWidth = lastWidth_;
        outputHeight = lastHeight_;
    }
    Scene& scene = engine.GetScene();
    BuildDrawList(scene, items_);
    return DrawListSignature(items_, scene.MainCamera(), outputWidth, outputHeight) != lastSignature_;
}

// ---- Sprites -----------------------------------------------------------------------------------

void SceneRenderer::DrawSprite(const DrawItem& item, const View& view) {
    const Sprite& sprite = *item.sprite;
    uint32_t colour = VertexColour(sprite.tint);
    // A transparent sprite is rasterised all the same, so that fading it in shows it at once.
    bool transparent = (colour & 0xFF) == 0;
    Picture& p = PictureFor(sprite.image);
    if (!p.picture) {
        if (!transparent) ++stats_.missing;
        return;
    }
    float pw = p.picture->Width(), ph = p.picture->Height();
    Vec2 size = (sprite.size.x == 0 && sprite.size.y == 0) ? Vec2{pw, ph} : sprite.size;

    // Local units through the world matrix to output pixels.
    const Affine local = view.ToOutput(item.world);

    // Picture units (y down from the top-left corner) to output pixels.
    float left = -sprite.pivot.x * size.x, top = (1 - sprite.pivot.y) * size.y;
    float kx = size.x / pw, ky = size.y / ph;
    Affine pic;
    pic.ox = local.ox + left * local.ux + top * local.vx;
    pic.oy = local.oy + left * local.uy + top * local.vy;
    pic.ux = local.ux * kx;
    pic.uy = local.uy * kx;
    pic.vx = -local.vx * ky;
    pic.vy = -local.vy * ky;

    float det = pic.ux * pic.vy - pic.uy * pic.vx;
    float scale = std::max(Length(pic.ux, pic.uy), Length(pic.vx, pic.vy));
    if (!std::isfinite(det) || std::abs(det) < 1e-9f || !(scale > 0)) return;  // seen edge on

    // The part of the picture inside the output rectangle (x0, y0)–(x1, y1): its bounding box in
    // picture units.
    float rx0 = pw, ry0 = ph, rx1 = 0, ry1 = 0;
    auto partIn = [&](float x0, float y0, float x1, float y1) {
        rx0 = pw, ry0 = ph, rx1 = 0, ry1 = 0;
        const float corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        for (const auto& c : corners) {
            float dx = c[0] - pic.ox, dy = c[1] - pic.oy;
            float x = (dx * pic.vy - dy * pic.vx) / det, y = (pic.ux * dy - pic.uy * dx) / det;
            rx0 = std::min(rx0, x);
            ry0 = std::min(ry0, y);
            rx1 = std::max(rx1, x);
            ry1 = std::max(ry1, y);
        }
        rx0 = std::max(rx0, 0.0f);
        ry0 = std::max(ry0, 0.0f);
        rx1 = std::min(rx1, pw);
        ry1 = std::min(ry1, ph);
        return rx1 > rx0 && ry1 > ry0;
    };
    // Near: within one viewport of the viewport's edges, where turning or scrolling goes next.
    float clipW = float(view.clipX1 - view.clipX0), clipH = float(view.clipY1 - view.clipY0);
    bool near = partIn(float(view.clipX0) - clipW, float(view.clipY0) - clipH, float(view.clipX1) + clipW,
                       float(view.clipY1) + clipH);
    bool onScreen = near && partIn(float(view.clipX0), float(view.clipY0), float(view.clipX1), float(view.clipY1));
    if (near) p.nearFrame = frame_;
    bool visible = onScreen && !transparent;

    int bucket = p.flatBucket.value_or(BucketFor(scale));
    float bs = BucketScale(bucket);
    if (Pixels(pw, bs) <= WholeLimit() && Pixels(ph, bs) <= WholeLimit()) {
        if (!near) {
            // Far away (a close-up, another room): only a small raster ahead, so that arriving
            // there shows the picture at once, scaled up, until the sharp one is in.
            int standInBucket = 0;
            if (!StandIn(p, bucket, standInBucket)) {
                int small = std::max(kMinBucket, bucket - kFarBucketsDown);
                Raster& s = p.wholes[small];
                s.wanted = frame_;
                if (!s.texture && !s.failed && !s.ticket) RequestWhole(sprite.image, p, small, Ahead::Far);
            }
            return;
        }
        Raster& r = p.wholes[bucket];
        r.wanted = frame_;
        Ahead ahead = onScreen ? Ahead::OnScreen : Ahead::Near;
        if (!r.texture && !r.failed && !r.ticket) RequestWhole(sprite.image, p, bucket, ahead);
        else if (r.ticket && int(ahead) < r.priority) {
            toPromote_.push_back(r.ticket);  // asked for ahead, and on screen now
            r.priority = int(ahead);
        }
        if (!visible) return;
        if (r.texture && p.flatBucket && software_ && p.flatPixel && FillFlat(*p.flatPixel, pic, pw, ph, colour)) {
            r.lastDrawn = frame_;
            ++stats_.drawn;
            return;
        }
        if (r.texture && p.flatBucket) {
            // Stretched edge to edge from the centres of the pixels it covers whole, so that
            // filtering never reads the cut last column or row.
            float fullW = std::floor(pw * bs + 1e-3f), fullH = std::floor(ph * bs + 1e-3f);
            UvRect uv{0.5f / float(r.width), 0.5f / float(r.height), (fullW - 0.5f) / float(r.width),
                      (fullH - 0.5f) / float(r.height)};
            Quad(r.texture, pic, 0, 0, pw, ph, uv, colour);
            r.lastDrawn = frame_;
            ++stats_.drawn;
            return;
        }
        if (r.texture) {
            DrawFrom(r, bs, 0, 0, pic, 0, 0, pw, ph, colour);
            ++stats_.drawn;
            return;
        }
        int standInBucket = 0;
        if (Raster* s = StandIn(p, bucket, standInBucket)) {
            DrawFrom(*s, BucketScale(standInBucket), 0, 0, pic, 0, 0, pw, ph, colour);
            ++stats_.standIns;
        } else {
            ++stats_.missing;
        }
        return;
    }

    // Zoomed past what a whole raster allows: tiles of the visible part, the sharpest whole raster
    // standing in for the tiles that are not ready.
    if (!visible) return;
    int standInBucket = 0;
    Raster* standIn = StandIn(p, bucket, standInBucket);
    if (!standIn) {
        // Nothing to stand in (a zoomed view straight away): a whole raster no larger than the output.
        float fit = float(std::min(WholeLimit(), std::max(view.outputWidth, view.outputHeight))) / std::max(pw, ph);
        int preview = std::min(BucketAtMost(fit), bucket - 1);
        Raster& r = p.wholes[preview];
        r.wanted = frame_;
        if (!r.texture && !r.failed && !r.ticket) RequestWhole(sprite.image, p, preview, Ahead::OnScreen);
    }
    float span = float(kTileSize) / bs;  // picture units per tile
    double first[2] = {std::floor(double(rx0) / span), std::floor(double(ry0) / span)};
    double last[2] = {std::max(first[0], std::ceil(double(rx1) / span) - 1),
                      std::max(first[1], std::ceil(double(ry1) / span) - 1)};
    if ((last[0] - first[0] + 1) * (last[1] - first[1] + 1) > kMaxTilesPerPicture) {
        if (standIn) {
            DrawFrom(*standIn, BucketScale(standInBucket), 0, 0, pic, 0, 0, pw, ph, colour);
            ++stats_.standIns;
        } else {
            ++stats_.missing;
        }
        return;
    }
    bool allReady = true, anyStandIn = false;
    for (int j = int(first[1]); j <= int(last[1]); ++j) {
        for (int i = int(first[0]); i <= int(last[0]); ++i) {
            float x = float(i) * span, y = float(j) * span;
            float w = std::min(span, pw - x), h = std::min(span, ph - y);
            if (w <= 0 || h <= 0) continue;
            TileKey key{bucket, i, j};
            Raster& t = p.tiles[key];
            t.wanted = frame_;
            if (t.texture) {
                DrawFrom(t, bs, x, y, pic, x, y, x + w, y + h, colour);
                continue;
            }
            allReady = false;
            if (!t.failed && !t.ticket) RequestTile(sprite.image, p, key, x, y, w, h);
            if (standIn) {
                DrawFrom(*standIn, BucketScale(standInBucket), 0, 0, pic, x, y, x + w, y + h, colour);
                anyStandIn = true;
            }
        }
    }
    if (allReady) ++stats_.drawn;
    else if (anyStandIn) ++stats_.standIns;
    else ++stats_.missing;
}

void SceneRenderer::DrawFrom(Raster& r, float scale, float originX, float originY, const Affine& picture,
                             float x0, float y0, float x1, float y1, uint32_t colour) {
    UvRect uv;
    uv.u0 = (x0 - originX) * scale / float(r.width);
    uv.u1 = (x1 - originX) * scale / float(r.width);
    uv.v0 = (y0 - originY) * scale / float(r.height);
    uv.v1 = (y1 - originY) * scale / float(r.height);
    Quad(r.texture, picture, x0, y0, x1, y1, uv, colour);
    r.lastDrawn = frame_;
}

SceneRenderer::Raster* SceneRenderer::StandIn(Picture& p, int bucket, int& bucketOut) {
    Raster* best = nullptr;
    int bestDistance = 0;
    for (auto& [b, r] : p.wholes) {
        if (!r.texture) continue;
        // Nearest bucket; at equal distance the sharper one.
        int distance = std::abs(b - bucket) * 2 - (b > bucket ? 1 : 0);
        if (!best || distance < bestDistance) {
            best = &r;
            bestDistance = distance;
            bucketOut = b;
        }
    }
    return best;
}

SceneRenderer::Affine SceneRenderer::View::ToOutput(const Mat4& m) const {
    Affine a;
    a.ox = centreX + (m.m[3][0] - camX) * sx;
    a.oy = centreY - (m.m[3][1] - camY) * sy;
    a.ux = m.m[0][0] * sx;
    a.uy = -m.m[0][1] * sy;
    a.vx = m.m[1][0] * sx;
    a.vy = -m.m[1][1] * sy;
    return a;
}

// ---- Labels ------------------------------------------------------------------------------------

bool SceneRenderer::LabelRaster(const TextLabel& label, float pixelsPerUnit, int& pixelSize, TextRaster::Style& style) {
    if (!(label.fontSize > 0)) return false;
    float wantedPixels = label.fontSize * pixelsPerUnit;
    if (!std::isfinite(wantedPixels) || wantedPixels < 0.5f) return false;
    pixelSize = std::clamp(int(std::lround(std::min(wantedPixels, 2048.0f))), 1, 2048);
    // In the raster's own pixels, so that the box scales with the rounded size; the rasteriser
    // refuses past 32767.
    const float pixelsPerLabelUnit = float(pixelSize) / label.fontSize;
    auto pixels = [&](float units) {
        return units > 0 ? std::clamp(int(std::lround(std::min(units * pixelsPerLabelUnit, 40000.0f))), 1, 40000) : 0;
    };
    style.boxWidth = pixels(label.box.x);
    style.boxHeight = pixels(label.box.y);
    style.align = label.align == TextAlign::Left ? 0 : label.align == TextAlign::Center ? 1 : 2;
    style.bold = label.bold;
    style.minPixelSize = label.minSize > 0 && label.minSize < label.fontSize
                             ? std::max(1, int(std::lround(label.minSize * pixelsPerLabelUnit)))
                             : 0;
    style.backing = label.backing;
    return true;
}

void SceneRenderer::DrawLabel(const DrawItem& item, const View& view) {
    const TextLabel& label = *item.label;
    uint32_t colour = VertexColour(label.color);

    const Affine a = view.ToOutput(item.world);
    float pixelsPerUnit = std::max(Length(a.ux, a.uy), Length(a.vx, a.vy));
    int pixelSize = 0;
    TextRaster::Style style;
    if (!LabelRaster(label, pixelsPerUnit, pixelSize, style)) return;

    Label& entry = labels_[&label];
    if (entry.anchor != label.RefAnchor()) {
        DestroyTexture(entry.raster);
        entry = Label{};
        entry.anchor = label.RefAnchor();
    }
    entry.seen = frame_;
    auto matches = [&](const LabelLook& look) {
        return look.pixelSize == pixelSize && look.style == style && look.text == label.text && look.font == label.font;
    };
    bool current = (entry.raster.texture || entry.raster.failed) && matches(entry.shown);
    if (!current && !(entry.pendingTicket && matches(entry.pending)))
        RequestLabel(label, entry, LabelLook{label.text, pixelSize, style, label.font, label.fontSize});
    Raster& r = entry.raster;
    if ((colour & 0xFF) == 0) return;  // rasterised all the same, for fading in
    if (!r.texture) {
        if (!current) ++stats_.missing;
        return;
    }

    // The raster's pixels in the label's own units, centred on the object's position.
    float unitsPerPixel = entry.shown.fontSize / float(entry.shown.pixelSize);
    float halfW = float(r.width) * unitsPerPixel / 2, halfH = float(r.height) * unitsPerPixel / 2;
    Affine q;
    q.ox = a.ox - halfW * a.ux + halfH * a.vx;
    q.oy = a.oy - halfW * a.uy + halfH * a.vy;
    q.ux = a.ux * unitsPerPixel;
    q.uy = a.uy * unitsPerPixel;
    q.vx = -a.vx * unitsPerPixel;
    q.vy = -a.vy * unitsPerPixel;
    // Upright and within a percent of one texture pixel per output pixel: drawn exactly 1:1 on
    // whole pixels, so the glyphs stay crisp.
    bool oneToOne = std::abs(q.uy) < 1e-4f && std::abs(q.vx) < 1e-4f && std::abs(q.ux - 1) < 0.01f &&
                    std::abs(q.vy - 1) < 0.01f;
    if (oneToOne) {
        q = Affine{std::round(a.ox - float(r.width) / 2), std::round(a.oy - float(r.height) / 2), 1, 0, 0, 1};
    }
    Quad(r.texture, q, 0, 0, float(r.width), float(r.height), UvRect{}, colour);
    r.lastDrawn = frame_;
    if (current) ++stats_.drawn;
    else ++stats_.standIns;
}

// ---- Submission --------------------------------------------------------------------------------

void SceneRenderer::Quad(SDL_Texture* texture, const Affine& turned, float x0, float y0, float x1, float y1, UvRect uv,
                         uint32_t colour) {
    // A turn by a whole half turn (or none) leaves float dust in the cross terms; without it the
    // quad is upright and drawn filtered.
    Affine a = turned;
    constexpr float kDust = 1e-5f;
    if (std::abs(a.uy) <= kDust * std::abs(a.ux) && std::abs(a.vx) <= kDust * std::abs(a.vy)) a.uy = a.vx = 0;
    SDL_Color c{Uint8(colour >> 24), Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour)};
    auto at = [&](float x, float y, float u, float v) {
        return SDL_Vertex{{a.ox + x * a.ux + y * a.vx, a.oy + x * a.uy + y * a.vy}, c, {u, v}};
    };
    const SDL_Vertex v[4] = {at(x0, y0, uv.u0, uv.v0), at(x1, y0, uv.u1, uv.v0), at(x1, y1, uv.u1, uv.v1),
                             at(x0, y1, uv.u0, uv.v1)};
    ++stats_.quads;
    if (a.uy == 0 && a.vx == 0) {
        if (software_ && CopyOneToOne(texture, v[0], v[2], colour)) return;
        // Upright: SDL draws it as a filtered, clipped copy of a rectangle.
        static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (software_ && TurnFiltered(texture, a, x0, y0, x1, y1, uv, colour, tw, th)) return;
    // Turned: in cells of at most kTurnedCell texels and output pixels a side, each cut to the
    // viewport. SDL's software renderer crashes on a turned triangle spanning much more (a tall
    // dial strip); a GPU loses nothing by it.
    const float w = x1 - x0, h = y1 - y0;
    const float spanX = std::max(std::abs(uv.u1 - uv.u0) * float(tw), std::abs(w) * Length(a.ux, a.uy));
    const float spanY = std::max(std::abs(uv.v1 - uv.v0) * float(th), std::abs(h) * Length(a.vx, a.vy));
    const int nx = std::clamp(int(std::ceil(spanX / kTurnedCell)), 1, kMaxTurnedCells);
    const int ny = std::clamp(int(std::ceil(spanY / kTurnedCell)), 1, kMaxTurnedCells);
    const SDL_FRect clip{clip_.x, clip_.y, clip_.w, clip_.h};
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const float fx0 = float(i) / float(nx), fx1 = float(i + 1) / float(nx);
            const float fy0 = float(j) / float(ny), fy1 = float(j + 1) / float(ny);
            auto corner = [&](float fx, float fy) {
                return at(x0 + w * fx, y0 + h * fy, uv.u0 + (uv.u1 - uv.u0) * fx, uv.v0 + (uv.v1 - uv.v0) * fy);
            };
            const SDL_Vertex cell[4] = {corner(fx0, fy0), corner(fx1, fy0), corner(fx1, fy1), corner(fx0, fy1)};
            SDL_Vertex polygon[8];
            const int n = ClipToRect(cell, polygon, clip);
            if (n < 3) continue;
            int indices[18];
            for (int k = 1; k + 1 < n; ++k) {
                indices[3 * (k - 1)] = 0;
                indices[3 * (k - 1) + 1] = k;
                indices[3 * (k - 1) + 2] = k + 1;
            }
            SDL_RenderGeometry(renderer_, texture, polygon, n, indices, 3 * (n - 2));
        }
    }
}

// SDL's software renderer copies a rectangle of texels onto as many pixels with a plain blend,
// but one scaled by any amount (a fraction of a pixel included) goes through its stretcher, and
// one partly outside the window through a scratch surface made for every draw: several times the
// cost, for a wall passing by on every frame of a turn. So an upright quad within half a pixel of
// its texels' size, starting on a whole texel, is copied texel for pixel at the nearest whole
// pixel. Mirrored quads are left to the geometry.
bool SceneRenderer::CopyOneToOne(SDL_Texture* texture, const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight,
                                 uint32_t colour) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const float sx0 = topLeft.tex_coord.x * float(tw), sy0 = topLeft.tex_coord.y * float(th);
    const float sx1 = bottomRight.tex_coord.x * float(tw), sy1 = bottomRight.tex_coord.y * float(th);
    const float dw = bottomRight.position.x - topLeft.position.x, dh = bottomRight.position.y - topLeft.position.y;
    const float sw = sx1 - sx0, sh = sy1 - sy0;
    if (!(sw > 0 && sh > 0 && dw > 0 && dh > 0)) return false;
    if (std::abs(dw - sw) > 0.5f || std::abs(dh - sh) > 0.5f) return false;
    constexpr float kWhole = 0.01f;
    if (std::abs(sx0 - std::round(sx0)) > kWhole || std::abs(sy0 - std::round(sy0)) > kWhole) return false;
    SDL_Rect src{int(std::round(sx0)), int(std::round(sy0)), 0, 0};
    src.w = std::min(int(std::round(sx1)), tw) - src.x;
    src.h = std::min(int(std::round(sy1)), th) - src.y;
    if (src.w <= 0 || src.h <= 0) return false;
    const SDL_Rect dst{int(std::round(topLeft.position.x)), int(std::round(topLeft.position.y)), src.w, src.h};
    SDL_SetTextureColorMod(texture, Uint8(colour >> 24), Uint8(colour >> 16), Uint8(colour >> 8));
    SDL_SetTextureAlphaMod(texture, Uint8(colour));
    SDL_RenderCopy(renderer_, texture, &src, &dst);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

// The software renderer stretches a flat picture's few pixels over the whole quad through a
// scratch surface on every draw (a fade covers the window); an upright one is a filled rectangle
// of its colour instead, which looks the same. `pixel` is the raster's, straight ARGB.
bool SceneRenderer::FillFlat(uint32_t pixel, const Affine& a, float w, float h, uint32_t colour) {
    if (std::abs(a.uy) > 1e-5f * std::abs(a.ux) || std::abs(a.vx) > 1e-5f * std::abs(a.vy)) return false;
    auto times = [](uint32_t x, uint32_t y) { return Uint8((x * y + 127) / 255); };
    const uint32_t alpha = times(pixel >> 24, colour & 0xFF);
    if (alpha == 0) return true;
    float x0 = a.ox, x1 = a.ox + w * a.ux, y0 = a.oy, y1 = a.oy + h * a.vy;
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    const SDL_FRect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, times((pixel >> 16) & 0xFF, colour >> 24), times((pixel >> 8) & 0xFF, (colour >> 16) & 0xFF),
                           times(pixel & 0xFF, (colour >> 8) & 0xFF), Uint8(alpha));
    SDL_RenderFillRectF(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    return true;
}

// SDL's software renderer samples turned triangles without filtering, so a small turned picture
// drawn whole (a dial, a clock hand) goes through its turned copy instead, which filters: only
// for a rectangle (no shear), the whole texture, and at most kFilteredTurnTexels of it, since the
// copy turns the whole source on every draw.
bool SceneRenderer::TurnFiltered(SDL_Texture* texture, const Affine& a, float x0, float y0, float x1, float y1,
                                 UvRect uv, uint32_t colour, int tw, int th) {
    const bool whole = uv.u0 == 0 && uv.v0 == 0 && uv.u1 == 1 && uv.v1 == 1;
    if (!whole || int64_t(tw) * th > kFilteredTurnTexels) return false;
    const float lu = Length(a.ux, a.uy), lv = Length(a.vx, a.vy);
    if (!(lu > 0 && lv > 0) || std::abs(a.ux * a.vx + a.uy * a.vy) > 1e-3f * lu * lv) return false;
    // The quad's centre, its size along its own axes, and the turn of its x axis.
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float ox = a.ox + cx * a.ux + cy * a.vx, oy = a.oy + cx * a.uy + cy * a.vy;
    const float w = std::abs(x1 - x0) * lu, h = std::abs(y1 - y0) * lv;
    // SDL turns clockwise on screen (y down) by `angle` degrees; a mirrored quad flips vertically
    // first.
    const bool mirrored = a.ux * a.vy - a.uy * a.vx < 0;
    const double angle = std::atan2(double(a.uy), double(a.ux)) * 180.0 / 3.14159265358979323846;
    const SDL_FRect dst{ox - w / 2, oy - h / 2, w, h};
    SDL_SetTextureColorMod(texture, Uint8(colour >> 24), Uint8(colour >> 16), Uint8(colour >> 8));
    SDL_SetTextureAlphaMod(texture, Uint8(colour));
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

uint32_t SceneRenderer::VertexColour(Color c) const {
    float r = Clamp01(c.r), g = Clamp01(c.g), b = Clamp01(c.b), a = Clamp01(c.a);
    if (premultiplied_) {
        r *= a;
        g *= a;
        b *= a;
    }
    auto byte = [](float v) { return uint32_t(std::lround(v * 255)); };
    return (byte(r) << 24) | (byte(g) << 16) | (byte(b) << 8) | byte(a);
}

int SceneRenderer::WholeLimit() const {
    return maxTextureSide_ > 0 ? std::min(kWholeRasterLimit, maxTextureSide_) : kWholeRasterLimit;
}

// ---- Requests ----------------------------------------------------------------------------------

SceneRenderer::Picture& SceneRenderer::PictureFor(const std::string& image) {
    if (auto it = pictures_.find(std::string_view(image)); it != pictures_.end()) return it->second;
    Picture& p = pictures_[image];
    auto job = std::make_shared<Job>();
    job->kind = Job::Kind::Load;
    job->image = image;
    // Pictures come from the art folder only: a path that would leave it is refused like a missing file.
    bool outside = std::filesystem::path(image).is_absolute();
    for (const auto& part : std::filesystem::path(image)) outside = outside || part == "..";
    std::string path = outside ? std::string() : (artDir_ / image).string();
    std::shared_ptr<Job> out = job;  // the job's record lives until its work has run
    ++loading_;
    Submit(std::move(job), [out, path] {
        std::string error;
        if (path.empty()) {
            out->error = "the picture lies outside the art folder";
            return;
        }
        // The size only; the document is parsed by the first render, so a picture seen far away
        // first costs nothing until its stand-in is made, behind what is on screen.
        out->picture = SvgPicture::Open(path, &error);
        if (!out->picture) out->error = error.empty() ? "unreadable" : error;
    }, int(Ahead::OnScreen));
    return p;
}

void SceneRenderer::RequestWhole(const std::string& image, Picture& p, int bucket, Ahead ahead) {
    bool prefetch = ahead != Ahead::OnScreen;
    if (prefetch && loading_ > 0) return;  // what is on screen may not be known yet
    if (prefetch && textureBytes_ > budget_ / kPrefetchShareDenominator * kPrefetchShareNumerator) return;
    auto job = std::make_shared<Job>();
    job->kind = Job::Kind::Whole;
    job->image = image;
    job->bucket = bucket;
    std::shared_ptr<Job> out = job;  // the job's record lives until its work has run
    std::shared_ptr<SvgPicture> picture = p.picture;
    float scale = BucketScale(bucket);
    bool convert = !premultiplied_;
    // A small file drawn big may be one flat colour: a raster of a few pixels tells, and is then
    // all it needs.
    std::optional<int> probe;
    if (!p.flatChecked && picture->FileBytes() > 0 && picture->FileBytes() <= kFlatCheckFileBytes) {
        int small = BucketAtMost(kFlatProbePixels / std::max(picture->Width(), picture->Height()));
        if (small < bucket) probe = small;
        p.flatChecked = true;
    }
    p.documentHeld = true;  // the render parses it again if it was dropped
    p.wholes[bucket].priority = int(ahead);
    p.wholes[bucket].ticket = Submit(std::move(job), [out, picture, scale, convert, probe] {
        if (probe) {
            out->flatChecked = true;
            out->raster = picture->Render(BucketScale(*probe));
            if (IsFlat(out->raster, picture->Width(), picture->Height(), BucketScale(*probe))) out->flatBucket = probe;
        }
        if (!out->flatBucket) out->raster = picture->Render(scale);
        if (out->raster.pixels.empty()) out->error = picture->ParseError();
        if (convert) Unpremultiply(out->raster);
    }, int(ahead));
}

void SceneRenderer::RequestTile(const std::string& image, Picture& p, TileKey key, float x, float y, float w,
                                float h) {
    auto job = std::make_shared<Job>();
    job->kind = Job::Kind::Tile;
    job->image = image;
    job->tile = key;
    std::shared_ptr<Job> out = job;  // the job's record lives until its work has run
    std::shared_ptr<SvgPicture> picture = p.picture;
    float scale = BucketScale(key.bucket);
    bool convert = !premultiplied_;
    p.documentHeld = true;  // the render parses it again if it was dropped
    p.tiles[key].ticket = Submit(std::move(job), [out, picture, scale, x, y, w, h, convert] {
        out->raster = picture->RenderRegion(scale, x, y, w, h);
        if (out->raster.pixels.empty()) out->error = picture->ParseError();
        if (convert) Unpremultiply(out->raster);
    }, int(Ahead::OnScreen));
}

void SceneRenderer::RequestLabel(const TextLabel& label, Label& entry, LabelLook look) {
    if (entry.pendingTicket) jobs_.erase(entry.pendingTicket);  // superseded; dropped from the queue at the frame's end
    auto job = std::make_shared<Job>();
    job->kind = Job::Kind::Text;
    job->label = &label;
    job->look = look;
    std::shared_ptr<Job> out = job;  // the job's record lives until its work has run
    bool convert = !premultiplied_;
    TextRaster* text = &TextFor(look.font);
    entry.pending = std::move(look);
    entry.pendingTicket = Submit(std::move(job), [this, out, convert, text] {
        std::lock_guard lock(textMutex_);
        const LabelLook& l = out->look;
        // White glyphs: the label's colour is applied when drawing, so a fade costs no raster.
        out->raster = text->Render(l.text, l.pixelSize, 0xFFFFFFFF, l.style);
        if (convert) Unpremultiply(out->raster);
    }, int(Ahead::OnScreen));
}

TextRaster& SceneRenderer::TextFor(const std::string& font) {
    if (font.empty()) return text_;
    auto it = fontText_.find(font);
    if (it != fontText_.end()) return *it->second;
    std::vector<std::string> families{font};
    for (std::string& family : TextRaster::DefaultFamilies())
        if (family != font) families.push_back(std::move(family));
    std::unique_ptr<TextRaster> made;
    {
        std::lock_guard lock(textMutex_);  // the workers may be drawing other labels meanwhile
        made = std::make_unique<TextRaster>(std::move(families), 8);
    }
    // The game's own families are reported by text_; only the label's is news here.
    if (made->Error().find('"' + font + '"') != std::string::npos)
        diagnostics_.push_back("fonts: font family \"" + font + "\" is not installed");
    return *fontText_.emplace(font, std::move(made)).first->second;
}

uint64_t SceneRenderer::Submit(std::shared_ptr<Job> job, std::function<void()> work, int priority) {
    uint64_t ticket = nextTicket_++;
    jobs_[ticket] = std::move(job);
    toPush_.push_back({ticket, std::move(work), priority});
    return ticket;
}

void SceneRenderer::EndFrame() {
    // Jobs still queued that this frame no longer asked for (the view moved on) are dropped.
    queue_.DropQueued([this](uint64_t ticket) {
        auto it = jobs_.find(ticket);
        if (it == jobs_.end()) return true;  // superseded label raster
        Job& job = *it->second;
        bool keep = true;
        Raster* slot = nullptr;
        if (job.kind == Job::Kind::Whole || job.kind == Job::Kind::Tile) {
            auto p = pictures_.find(std::string_view(job.image));
            if (p != pictures_.end()) {
                if (job.kind == Job::Kind::Whole) {
                    auto r = p->second.wholes.find(job.bucket);
                    if (r != p->second.wholes.end()) slot = &r->second;
                } else {
                    auto r = p->second.tiles.find(job.tile);
                    if (r != p->second.tiles.end()) slot = &r->second;
                }
            }
            keep = slot && slot->wanted == frame_;
            if (!keep && slot) slot->ticket = 0;
        } else if (job.kind == Job::Kind::Drop) {
            // Near again before it ran: the document stays.
            auto p = pictures_.find(std::string_view(job.image));
            keep = p == pictures_.end() || p->second.nearFrame != frame_;
            if (!keep) p->second.documentHeld = true;
        } else if (job.kind == Job::Kind::Text) {
            auto l = labels_.find(job.label);
            keep = l != labels_.end() && l->second.pendingTicket == ticket && l->second.seen == frame_;
            if (!keep && l != labels_.end() && l->second.pendingTicket == ticket) l->second.pendingTicket = 0;
        }
        if (!keep) jobs_.erase(it);
        return !keep;
    });
    for (uint64_t ticket : toPromote_) {
        // Asked for ahead and seen on screen in the same frame: it is not on the queue yet.
        auto unpushed =
            std::find_if(toPush_.begin(), toPush_.end(), [ticket](const Pending& p) { return p.ticket == ticket; });
        if (unpushed != toPush_.end()) unpushed->priority = int(Ahead::OnScreen);
        else queue_.Promote(ticket, int(Ahead::OnScreen));
    }
    toPromote_.clear();
    DropDistantDocuments();
    // Most urgent first: a worker woken by the first push starts on it at once, and a prefetch
    // pushed ahead of what is on screen would hold a core for its whole raster.
    for (int p = 0; p < RasterQueue::kPriorities; ++p)
        for (auto& [ticket, work, priority] : toPush_)
            if (std::clamp(priority, 0, RasterQueue::kPriorities - 1) == p) queue_.Push(ticket, std::move(work), priority);
    toPush_.clear();

    // Labels whose object is gone.
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (!it->second.anchor || !it->second.anchor->alive) {
            DestroyTexture(it->second.raster);
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
    Evict();
}

void SceneRenderer::DropDistantDocuments() {
    for (auto& [name, p] : pictures_) {
        if (!p.documentHeld || p.nearFrame == frame_) continue;
        bool pending = false;
        for (const auto& [bucket, r] : p.wholes) pending = pending || r.ticket;
        for (const auto& [key, r] : p.tiles) pending = pending || r.ticket;
        if (pending) continue;  // after that raster, then
        p.documentHeld = false;
        auto job = std::make_shared<Job>();
        job->kind = Job::Kind::Drop;
        job->image = name;
        // Behind every raster: one that wants this picture after all parses it again.
        Submit(std::move(job), [picture = p.picture] { picture->DropDocument(); }, int(Ahead::Far));
    }
}

void SceneRenderer::ReleaseFarRasters() {
    Evict(true);
}

void SceneRenderer::Evict(bool still) {
    if (textureBytes_ <= budget_ / kFarShareDenominator * kFarShareNumerator) return;
    evictScratch_.clear();
    for (auto& [name, p] : pictures_) {
        if (p.nearFrame == frame_ || (!still && frame_ - p.nearFrame < kRecentlyNearFrames)) continue;
        // The smallest whole raster stays as the picture's stand-in, unless it is a sharp one
        // (a screen seen only close, such as the title): then a small one is made on the way back.
        const Raster* standIn = nullptr;
        for (auto& [bucket, r] : p.wholes) {
            if (!r.texture) continue;
            if (!standIn && size_t(r.width) * size_t(r.height) * 4 <= kStandInBytes) standIn = &r;
            else if (r.lastDrawn < frame_) evictScratch_.emplace_back(r.lastDrawn, &r);
        }
        for (auto& [key, r] : p.tiles)
            if (r.texture && r.lastDrawn < frame_) evictScratch_.emplace_back(r.lastDrawn, &r);
    }
    std::sort(evictScratch_.begin(), evictScratch_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [lastDrawn, r] : evictScratch_) {
        if (textureBytes_ <= budget_ / kFarShareDenominator * kFarShareNumerator) break;
        DestroyTexture(*r);
    }
    if (textureBytes_ <= budget_) {
        evictScratch_.clear();
        ForgetEmptyTiles();
        return;
    }
    evictScratch_.clear();
    auto consider = [&](Raster& r) {
        if (r.texture && r.lastDrawn < frame_) evictScratch_.emplace_back(r.lastDrawn, &r);
    };
    for (auto& [name, p] : pictures_) {
        for (auto& [bucket, r] : p.wholes) consider(r);
        for (auto& [key, r] : p.tiles) consider(r);
    }
    for (auto& [label, entry] : labels_) consider(entry.raster);
    std::sort(evictScratch_.begin(), evictScratch_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [lastDrawn, r] : evictScratch_) {
        if (textureBytes_ <= budget_) break;
        DestroyTexture(*r);
    }
    evictScratch_.clear();
    ForgetEmptyTiles();
}

void SceneRenderer::ForgetEmptyTiles() {
    // Tile slots that hold nothing any more are forgotten, so panning around does not pile them up.
    for (auto& [name, p] : pictures_)
        std::erase_if(p.tiles, [](const auto& kv) {
            return !kv.second.texture && !kv.second.ticket && !kv.second.failed;
        });
}

// ---- Results -----------------------------------------------------------------------------------

void SceneRenderer::Collect() {
    finished_.clear();
    queue_.TakeFinished(finished_);
    for (uint64_t ticket : finished_) {
        auto it = jobs_.find(ticket);
        if (it == jobs_.end()) continue;  // superseded while it ran
        std::shared_ptr<Job> job = std::move(it->second);
        jobs_.erase(it);
        Finish(ticket, *job);
    }
}

void SceneRenderer::Finish(uint64_t ticket, Job& job) {
    changedSinceDraw_ = true;
    auto place = [&](Raster& r) {
        r.ticket = 0;
        r.width = job.raster.width;
        r.height = job.raster.height;
        r.texture = Upload(job.raster);
        r.failed = r.texture == nullptr;
    };
    switch (job.kind) {
    case Job::Kind::Load: {
        --loading_;
        auto p = pictures_.find(std::string_view(job.image));
        if (p == pictures_.end()) return;
        p->second.picture = std::move(job.picture);
        p->second.documentHeld = p->second.picture && p->second.picture->HoldsDocument();
        if (!p->second.picture) diagnostics_.push_back("cannot load " + job.image + ": " + job.error);
        return;
    }
    case Job::Kind::Drop: return;
    case Job::Kind::Whole:
    case Job::Kind::Tile: {
        auto p = pictures_.find(std::string_view(job.image));
        if (p == pictures_.end()) return;
        if (!job.error.empty() && p->second.picture) {
            // Its document did not parse when the render asked for it: the picture failed to load.
            diagnostics_.push_back("cannot load " + job.image + ": " + job.error);
            p->second.picture = nullptr;
            p->second.documentHeld = false;
        }
        Raster* slot = nullptr;
        if (job.kind == Job::Kind::Whole && job.flatBucket) {
            // The raster asked for is not needed: the small one found the picture flat.
            auto asked = p->second.wholes.find(job.bucket);
            if (asked != p->second.wholes.end() && asked->second.ticket == ticket) {
                p->second.wholes.erase(asked);
                p->second.flatBucket = job.flatBucket;
                Raster& small = p->second.wholes[*job.flatBucket];
                if (!job.raster.pixels.empty()) p->second.flatPixel = job.raster.pixels.front();
                if (!small.texture) {
                    small.ticket = ticket;
                    slot = &small;
                }
            }
        } else if (job.kind == Job::Kind::Whole) {
            auto r = p->second.wholes.find(job.bucket);
            if (r != p->second.wholes.end()) slot = &r->second;
        } else {
            auto r = p->second.tiles.find(job.tile);
            if (r != p->second.tiles.end()) slot = &r->second;
        }
        if (slot && slot->ticket == ticket) place(*slot);
        return;
    }
    case Job::Kind::Text: {
        auto l = labels_.find(job.label);
        if (l == labels_.end() || l->second.pendingTicket != ticket) return;
        Label& entry = l->second;
        entry.pendingTicket = 0;
        DestroyTexture(entry.raster);
        place(entry.raster);
        entry.shown = std::move(entry.pending);
        entry.pending = {};
        return;
    }
    }
}

SDL_Texture* SceneRenderer::Upload(RasterImage& image) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    if (maxTextureSide_ > 0 && (image.width > maxTextureSide_ || image.height > maxTextureSide_)) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, premultiplied_ ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textureBytes_ += size_t(image.width) * size_t(image.height) * 4;
    ++uploads_;
    image = {};  // the pixels live in the texture now
    return texture;
}

void SceneRenderer::DestroyTexture(Raster& r) {
    if (!r.texture) return;
    SDL_DestroyTexture(r.texture);
    textureBytes_ -= size_t(r.width) * size_t(r.height) * 4;
    r.texture = nullptr;
}

int SceneRenderer::QueuedPriority(const std::string& image, float scale) {
    auto p = pictures_.find(std::string_view(image));
    if (p == pictures_.end()) return -1;
    auto r = p->second.wholes.find(BucketFor(scale));
    return r == p->second.wholes.end() || !r->second.ticket ? -1 : queue_.QueuedPriority(r->second.ticket);
}

std::vector<SceneRenderer::TextureInfo> SceneRenderer::ResidentTextures() const {
    std::vector<TextureInfo> out;
    for (const auto& [name, p] : pictures_) {
        for (const auto& [bucket, r] : p.wholes)
            if (r.texture) out.push_back({TextureInfo::Kind::Whole, name, BucketScale(bucket), r.width, r.height});
        for (const auto& [key, r] : p.tiles)
            if (r.texture) out.push_back({TextureInfo::Kind::Tile, name, BucketScale(key.bucket), r.width, r.height});
    }
    for (const auto& [label, entry] : labels_)
        if (entry.raster.texture)
            out.push_back({TextureInfo::Kind::Text, entry.shown.text, float(entry.shown.pixelSize),
                           entry.raster.width, entry.raster.height});
    return out;
}
