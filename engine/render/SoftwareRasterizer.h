#pragma once
// Draws textured, vertex-coloured triangles with alpha blending into an RGBA pixel buffer on the
// CPU. Commands are recorded during the frame and run at Execute, split into horizontal bands
// drawn in parallel; each band runs every command in order, so the result matches a serial draw.

#include <SDL.h>

#include <cstdint>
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
    };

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
    };

    void RunBand(int top, int bottom) const;
    void RunRect(const Command& command, int top, int bottom) const;
    void RunTriangles(const Command& command, int top, int bottom) const;

    int width_;
    int height_;
    SDL_Rect clip_;
    std::vector<std::uint8_t> pixels_;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
