#pragma once
// Draws textured, vertex-coloured triangles with alpha blending into an RGBA pixel buffer on the
// CPU. Commands are recorded during the frame and run at Execute, split into horizontal bands;
// each band runs every command in order, so the picture is the same whatever the thread count.
// Each triangle is set up once per Execute and listed in the bands it touches. Opaque rectangles
// (fills, and sprite quads whose texels are all opaque) hide what was drawn before them: a band
// skips the pixels a later one covers, which changes no pixel of the picture.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class SoftwareRasterizer {
public:
    /// Texture pixels: RGBA bytes, rows top-down.
    struct Source {
        const std::uint8_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;
        /// Names the pixels' content: different whenever they change, 0 when unknown. With it
        /// the rasteriser learns once which parts of the texture are opaque.
        std::uint64_t contentId = 0;
    };

    /// Rows in a band: the unit the frame is split into and shared out among threads.
    static constexpr int kBandRows = 16;

    SoftwareRasterizer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    /// RGBA bytes, rows top-down, width * 4 bytes a row. Complete after Execute.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    /// Limits later commands to CLIP; a zero-size rect means the whole buffer.
    void SetClip(const SDL_Rect& clip);
    /// Sets every pixel of RECT (clipped) to COLOR, no blending.
    void Fill(const SDL_Rect& rect, SDL_Color color);
    /// Blends COLOR over RECT (clipped).
    void Blend(const SDL_Rect& rect, SDL_Color color);
    /// Records triangles; SOURCE null draws vertex colours only. The source pixels must stay
    /// valid until Execute.
    void Triangles(const Source* source, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    /// Runs the recorded commands.
    void Execute();

    /// Threads that draw the bands at Execute, the calling one included (at least 1).
    void SetThreads(int threads);
    int threads() const { return threads_; }
    /// The thread count a window's canvas uses: BRAKKEL_DRAW_THREADS when set (1 to 16), else
    /// half the processor's cores, at most 4.
    static int DefaultWindowThreads();

private:
    enum class Kind : std::uint8_t { Fill, Blend, Triangles };
    struct Command {
        Kind kind;
        SDL_Rect clip;
        SDL_Rect rect;
        SDL_Color color;
        Source source;
        bool textured;
        int firstIndex;
        int indexCount;
        int firstSetup = 0;  // this command's triangles in setups_, filled by Prepare
        int setupCount = 0;
        int order = 0;  // a rectangle's place in drawing order, filled by Prepare
    };

    /// A triangle's edges and attribute planes, worked out once per Execute.
    struct Setup {
        float ea[3], eb[3], ec[3];
        bool inclusive[3];
        bool flat;
        int yMin, yMax;  // rows whose pixel centres the triangle may cover, before clipping
        int xMin, xMax;  // columns it may cover, before clipping
        int order;       // its place in drawing order among triangles and rectangles
        SDL_Color flatColor;
        float gu[3], gv[3];  // base, dx, dy
        float gc[4][3];
    };

    /// The pixels of one band that the primitive at ORDER covers with opaque results, hiding
    /// whatever earlier primitives put there: columns x0[r] to x1[r] of the band's row r (none
    /// where x0 > x1).
    struct Occluder {
        int order;
        int x0[kBandRows];
        int x1[kBandRows];
        int left = 0;  // the columns its rows reach, together
        int right = -1;
    };

    /// What a textured quad's cover is worked out from: its corners, its clip and its texture.
    struct CoverKey {
        SDL_Vertex corners[4];
        SDL_Rect clip;
        std::uint64_t contentId;
        int textureWidth, textureHeight;
    };
    static_assert(sizeof(CoverKey) == 4 * sizeof(SDL_Vertex) + sizeof(SDL_Rect) + 16, "no padding: compared as bytes");

    /// A textured quad's cover as last worked out, kept for the frames that draw the quad again.
    struct KnownCover {
        CoverKey key;
        int top = 0;
        std::vector<int> x0, x1;  // per row from TOP
        std::uint64_t usedAt = 0;
    };

    /// The runs of opaque texels in the rows of a texture (first and last column), each row
    /// learnt when a quad first reads it (a sprite reads a few rows of a large sheet).
    struct OpaqueRuns {
        std::vector<int> rowStart;  // runs of row y: [rowStart[y], rowEnd[y]); -1 when not learnt
        std::vector<int> rowEnd;
        std::vector<std::pair<int, int>> runs;
        std::uint64_t usedAt = 0;
    };

    void Prepare();
    /// Fills SETUP for the triangle V0 V1 V2; false when it covers no pixel centre.
    bool SetUp(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2, Setup& setup) const;
    /// The quad whose triangles are setups FIRST and FIRST + 1 (corners A B C D) as an occluder
    /// where it is an upright rectangle drawn opaque.
    void AddQuadOccluder(const Command& command, const int corners[4], int first);
    /// The columns FROM and TO of each row Y0 to Y1 of that textured quad (within X0 to X1)
    /// that its opaque texels cover.
    void LearnCover(const Command& command, int first, int x0, int x1, int y0, int y1, std::vector<int>& from,
                    std::vector<int>& to);
    /// Adds the rows TOP to BOTTOM (columns X0[y - TOP] to X1[y - TOP]) of the primitive at ORDER.
    void AddOccluder(int order, int top, int bottom, const int* x0, const int* x1);
    OpaqueRuns& RunsOf(const Source& source);
    /// Learns row Y of SOURCE into RUNS (not learnt before).
    void LearnRow(const Source& source, int y, OpaqueRuns& runs);
    void RunBand(int band) const;
    void RunRect(const Command& command, int top, int bottom, const Occluder* later, const Occluder* end) const;
    void RunTriangle(const Command& command, const Setup& setup, const SDL_Rect& band, const Occluder* later,
                     const Occluder* end) const;

    int width_;
    int height_;
    SDL_Rect clip_;
    std::vector<std::uint8_t> pixels_;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int threads_ = 1;
    // Rebuilt at every Execute, their storage kept from frame to frame.
    std::vector<Setup> setups_;
    std::vector<int> commandOfSetup_;
    std::vector<std::vector<int>> bandSetups_;  // per band, the setups touching it, in order
    std::vector<std::vector<Occluder>> bandOccluders_;  // per band, in drawing order
    std::vector<std::vector<std::int64_t>> bandOccluderAreas_;  // their pixel counts
    std::vector<int> occluderLeft_;  // scratch rows of the quad being looked at
    std::vector<int> occluderRight_;
    std::unordered_map<std::uint64_t, OpaqueRuns> opaqueRuns_;  // by texture content
    std::vector<std::uint64_t> opaqueBits_;  // scratch: a texture row's opaque texels
    std::unordered_map<std::uint64_t, KnownCover> knownCovers_;  // by a hash of their key
    std::uint64_t frame_ = 0;
};

}  // namespace engine
