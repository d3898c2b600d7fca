#pragma once
// The OpenGL side of the three-dimensional view, without a window: the fixed state and the two
// lights, the label glyphs in one texture, a frame drawn from what the view prepared (view3d/view3d_view.h), the selection passes of picking, and the pixels read
// back. The geometry of each chunk of the scene is compiled once into display lists (its tubes,
// its decorations, its ghosts), each when the chunk is first drawn, and drawn again until the
// chunk's revision of it changes (its decorations', or its tubes' for the others); the faces of
// the tubes turned away from the eye are left out where the chunk is seen from outside;
// decorations that move with the animation are drawn from arrays every frame. The labels of a
// frame are drawn together, each glyph a square of the glyphs' texture on the pixels where
// OpenGL's own bitmap of the glyph would fall (at the label's raster position, moved on by each
// glyph's advance): one draw for thousands of labels, where a bitmap each cost a draw each.
//
// Every call needs the view's context current (the window makes it so). OpenGL 1.1 and GLU.
//
// Cases: tests/ui/view3d_window_test.cpp; bench/view3d_bench.cpp.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "view3d/view3d_view.h"

namespace galv {

// One glyph as a bitmap of OpenGL: rows bottom-up, most significant bit first, each row padded
// to whole bytes; drawn with its origin at (xorig, yorig) and the raster moved by advance.
struct GlyphBitmap {
  int width = 0, height = 0;
  float xorig = 0, yorig = 0, advance = 0;
  std::vector<std::uint8_t> bits;
};

class VisualRenderer {
 public:
  VisualRenderer() = default;
  ~VisualRenderer() = default;
  VisualRenderer(const VisualRenderer&) = delete;
  VisualRenderer& operator=(const VisualRenderer&) = delete;

  // The fixed state: depth test (less or equal), lighting with two lights at -+1e8 given under
  // an identity model-view, normalised normals, colour material, blending by alpha.
  void InitState();
  // The two lights given again at (-1e8, 0, -1e8) and (1e8, 0, 1e8) under a model-view (a
  // resize gives them under the last frame's: they stay there, in the eye's coordinates, until
  // the next resize), and where light 0 or 1 now is in the eye's coordinates.
  void PlaceLights(const GlMatrix& modelView);
  static std::array<float, 4> LightPosition(int light);
  void SetViewport(int width, int height);
  // The glyphs of character codes 0..254 (index = code) laid out in the glyphs' texture (made on
  // the first call, filled again after).
  void SetGlyphs(const std::vector<GlyphBitmap>& glyphs);
  bool HasGlyphs() const { return glyphTexture_ != 0; }

  // Draws a frame (not shown: the window swaps the buffers).
  void Draw(const VisualFrame& frame);
  // A selection pass with a buffer of bufferSize entries: the hit records (-1: overflow).
  int Select(const SelectionPass& pass, std::size_t bufferSize, std::vector<std::uint32_t>& buffer);
  // The back buffer's pixels (RGBA, bottom row first) of the width and height given.
  std::vector<std::uint8_t> ReadBackBuffer(int width, int height);

  // Every display list and texture deleted (the scene's lists, the glyphs' texture).
  void Release();
  // How many display lists the scene holds, and how many display lists and textures every
  // renderer holds together (the tests look at them).
  std::size_t SceneListCount() const;
  static std::size_t LiveListCount();
  static std::size_t LiveTextureCount();

 private:
  struct ChunkLists {
    unsigned tubes = 0, decorations = 0, ghosts = 0;
    std::uint64_t tubesRevision = 0, decorationsRevision = 0, ghostsRevision = 0;
    SceneMotion decorationsMotion;
    DecorationStyle decorationsStyle{};
    bool hasGhosts = false;
  };
  void ReleaseChunks();
  void DrawChunkTubes(const VisualFrame& frame, std::size_t index);
  void DrawChunkDecorations(const VisualFrame& frame, std::size_t index);
  void DrawChunkGhosts(const VisualFrame& frame, std::size_t index);
  void DrawLabels(const VisualFrame& frame);
  void DrawBand(const VisualFrame& frame);

  // A glyph's place in the texture (texels) and how it is drawn (as GlyphBitmap).
  struct GlyphPlace {
    int x = 0, y = 0, width = 0, height = 0;
    float xorig = 0, yorig = 0, advance = 0;
  };
  // One corner of a glyph's square: window position, texture position, colour.
  struct LabelVertex {
    float x, y, s, t;
    float r, g, b, a;
  };

  unsigned glyphTexture_ = 0;
  int textureWidth_ = 0, textureHeight_ = 0;
  std::vector<GlyphPlace> glyphs_;
  std::vector<LabelVertex> labelVertices_;
  std::vector<ChunkLists> chunks_;
  std::uint64_t layoutRevision_ = 0;
};

}  // namespace galv
