/*
 * Draws a frame of the scene with fixed-function OpenGL: the chunks' tubes and decorations, then
 * their ghosts, the labels and the selection band. InitState sets a base state that the drawing
 * steps change for a while and put back, so a new step has to do the same. Geometry that stands
 * still is kept in display lists, each stamped with the revision it was built from and rebuilt
 * when that differs. Labels are drawn from one texture that SetGlyphs fills. The methods that call
 * OpenGL need its context current, and Release gives back the lists and the texture.
 */
#include "view3d/ui/view3d_renderer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace galv {

namespace {

enum class Lighting { On, Off };

// Shared by all renderers of the process: GenLists and DeleteLists keep the first count, SetGlyphs
// and Release the second.
std::size_t liveLists = 0, liveTextures = 0;

// For example 176 gives 256, and 256 stays 256; anything below 2 gives 1.
int PowerOfTwoAtLeast(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

// A column-major matrix of OpenGL's in single precision, as OpenGL keeps a matrix loaded from
// doubles, and the product of two.
using FloatMatrix = std::array<float, 16>;
FloatMatrix ToFloat(const GlMatrix& m) {
  FloatMatrix f;
  for (std::size_t i = 0; i < 16; ++i) f[i] = static_cast<float>(m[i]);
  return f;
}
// The element at a column and row lies at column * 4 + row. The product applies b first and then
// a, so projection times model-view takes a point straight to clip coordinates.
FloatMatrix Multiply(const FloatMatrix& a, const FloatMatrix& b) {
  FloatMatrix p;
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row)
      p[column * 4 + row] = a[0 * 4 + row] * b[column * 4 + 0] +
                            a[1 * 4 + row] * b[column * 4 + 1] +
                            a[2 * 4 + row] * b[column * 4 + 2] + a[3 * 4 + row] * b[column * 4 + 3];
  return p;
}

// OpenGL answers 0 when it can make no lists, and then nothing is counted.
unsigned GenLists(int count) {
  const unsigned base = glGenLists(count);
  if (base != 0) liveLists += static_cast<std::size_t>(count);
  return base;
}

// Base and count must be those of lists GenLists has made: the counter is unsigned and would wrap
// below zero.
void DeleteLists(unsigned base, int count) {
  glDeleteLists(base, count);
  liveLists -= static_cast<std::size_t>(count);
}

// Draws the arrays of a batch: its wide lines (outlines 2.5 pixels wide, drawn before the faces
// they outline) and its triangles, lit or not, then its lines unlit.
void DrawBatch(const MeshBatch& batch, Lighting lighting) {
  // The pointers lead into the vector itself. glDrawArrays reads the vertices during the call,
  // also while a list is being compiled, so the batch may go away afterwards.
  auto draw = [](const std::vector<MeshVertex>& vertices, GLenum mode) {
    if (vertices.empty()) return;
    constexpr GLsizei stride = sizeof(MeshVertex);
    glVertexPointer(3, GL_FLOAT, stride, &vertices[0].x);
    glNormalPointer(GL_FLOAT, stride, &vertices[0].nx);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, &vertices[0].r);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
  };
  // Whatever the argument, lighting is on again at the end, as the next batch expects.
  if (lighting == Lighting::Off) glDisable(GL_LIGHTING);
  if (!batch.wideLines.empty()) {
    glLineWidth(2.5f);
    draw(batch.wideLines, GL_LINES);
    glLineWidth(1.0f);
  }
  draw(batch.triangles, GL_TRIANGLES);
  glDisable(GL_LIGHTING);
  draw(batch.lines, GL_LINES);
  glEnable(GL_LIGHTING);
}

// Compiles what build() writes into a list (made when there is none); false when empty.
template <class Build>
bool Compile(unsigned& list, Build&& build) {
  // The name is kept in the caller's variable, so a later build replaces the contents of the same
  // list.
  if (list == 0) list = GenLists(1);
  // GL_COMPILE only records the commands; nothing is drawn until the list is called.
  glNewList(list, GL_COMPILE);
  const bool any = build();
  glEndList();
  return any;
}

}  // namespace

// Sets what the other methods take for granted, so it comes before the first frame.
void VisualRenderer::InitState() {
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  // Faces wound counter-clockwise on the screen face the eye; those turned away are left out
  // only where it is switched on (boxes seen from outside).
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  // Equal depths pass, so what is drawn later covers what already lies at the same depth.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_LIGHTING);
  // Normals are brought back to unit length after the model-view, so a scaled view does not change
  // the brightness.
  glEnable(GL_NORMALIZE);
  // The vertices' colours become the material's ambient and diffuse colours; without this, lit
  // faces would ignore them.
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glShadeModel(GL_SMOOTH);
  const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 1.0f};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
  const GLfloat diffuse[] = {1, 1, 1, 0};
  // Light 1 starts out with a black diffuse colour in OpenGL, so it has to be given one to shine
  // at all.
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
  // The lights are placed under an identity model-view: they stay where the eye is.
  PlaceLights(IdentityGl());
  glEnable(GL_LIGHT0);
  glEnable(GL_LIGHT1);
  // The three arrays stay on between draws. DrawLabels and Select switch some of them off and must
  // switch them on again.
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
}

void VisualRenderer::PlaceLights(const GlMatrix& modelView) {
  // A light's position is taken through the model-view current when it is given.
  glMatrixMode(GL_MODELVIEW);
  // The current model-view is saved around the change, so lights can be placed without disturbing
  // the view.
  glPushMatrix();
  glLoadMatrixd(modelView.data());
  const GLfloat position0[] = {-1e8f, 0, -1e8f, 1}, position1[] = {1e8f, 0, 1e8f, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, position0);
  glLightfv(GL_LIGHT1, GL_POSITION, position1);
  glPopMatrix();
}

// OpenGL keeps positions already taken through the model-view, so this gives eye coordinates and
// not the values passed in. Any number other than 0 means light 1.
std::array<float, 4> VisualRenderer::LightPosition(int light) {
  std::array<float, 4> position{};
  glGetLightfv(light == 0 ? GL_LIGHT0 : GL_LIGHT1, GL_POSITION, position.data());
  return position;
}

void VisualRenderer::SetViewport(int width, int height) { glViewport(0, 0, width, height); }

void VisualRenderer::SetGlyphs(const std::vector<GlyphBitmap>& glyphs) {
  // 1. Each glyph in a cell of a grid of 16 x 16 cells as large as the largest glyph, in a
  //    texture of sides of powers of two; rows from the bottom up, as the bitmaps' rows.
  int cellWidth = 1, cellHeight = 1;
  // Cells start at 1 x 1, so even an empty set of glyphs gives a valid texture. Cells of 14 x 22
  // need 224 x 352 texels and get 256 x 512.
  for (const GlyphBitmap& g : glyphs) {
    cellWidth = std::max(cellWidth, g.width);
    cellHeight = std::max(cellHeight, g.height);
  }
  textureWidth_ = PowerOfTwoAtLeast(16 * cellWidth);
  textureHeight_ = PowerOfTwoAtLeast(16 * cellHeight);
  std::vector<std::uint8_t> texels(static_cast<std::size_t>(textureWidth_) * textureHeight_, 0);
  // With 256 places any byte of a label's text is a valid index; code 255 is not filled below and
  // keeps the default place.
  glyphs_.assign(256, GlyphPlace{});
  for (std::size_t code = 0; code < glyphs.size() && code < 255; ++code) {
    const GlyphBitmap& g = glyphs[code];
    GlyphPlace& place = glyphs_[code];
    // Code 65 goes to column 1 and row 4: with cells of 14 x 22, to x = 14 and y = 88.
    place.x = static_cast<int>(code % 16) * cellWidth;
    place.y = static_cast<int>(code / 16) * cellHeight;
    place.width = std::max(g.width, 0);
    place.height = std::max(g.height, 0);
    place.xorig = g.xorig, place.yorig = g.yorig, place.advance = g.advance;
    const int rowBytes = (place.width + 7) / 8;
    // A glyph with fewer bytes than its size calls for is not read. It shows nothing, but its
    // advance still moves the text on.
    if (g.bits.size() < static_cast<std::size_t>(rowBytes) * place.height) {
      place.width = place.height = 0;
      continue;
    }
    for (int y = 0; y < place.height; ++y)
      for (int x = 0; x < place.width; ++x)
        if (g.bits[static_cast<std::size_t>(y) * rowBytes + x / 8] & (0x80 >> (x % 8)))
          texels[static_cast<std::size_t>(place.y + y) * textureWidth_ + place.x + x] = 255;
  }
  // 2. The texture: its texels taken as they are (no filtering, no wrapping).
  if (glyphTexture_ == 0) {
    // The texture's name is made once; later calls fill the same texture anew. While there is
    // none, DrawLabels draws nothing.
    glGenTextures(1, &glyphTexture_);
    if (glyphTexture_ == 0) return;
    ++liveTextures;
  }
  glBindTexture(GL_TEXTURE_2D, glyphTexture_);
  // OpenGL's default filter for shrinking needs mipmaps, and without them the texture would be
  // incomplete and have no effect.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, textureWidth_, textureHeight_, 0, GL_ALPHA,
               GL_UNSIGNED_BYTE, texels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// ---- a frame ------------------------------------------------------------------------------------

void VisualRenderer::Draw(const VisualFrame& frame) {
  // 5-6. Projection, model-view, the clear.
  glEnable(GL_BLEND);
  glClearColor(frame.clear.r, frame.clear.g, frame.clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(frame.projection.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixd(frame.modelView.data());
  // 7. The scene, chunk by chunk as detailed as the frame needs it; the ghosts last.
  if (frame.chunks != nullptr && frame.scene != nullptr) {
    // A new layout may give an index to another chunk, so lists kept by index are worthless and
    // are freed first.
    if (frame.chunks->LayoutRevision() != layoutRevision_) {
      ReleaseChunks();
      layoutRevision_ = frame.chunks->LayoutRevision();
    }
    // Shrinking drops entries without deleting their lists, so the layout revision has to change
    // whenever chunks disappear.
    chunks_.resize(frame.chunks->Chunks().size());
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
      // The detail must have an entry for every chunk, while a missing entry in seenFromOutside
      // just counts as not seen from outside.
      if (frame.detail[i] == ChunkDetail::Hidden) continue;
      // Tubes seen from outside: the faces turned away lie behind their own tube's.
      const bool outside = i < frame.seenFromOutside.size() && frame.seenFromOutside[i] != 0;
      if (outside) glEnable(GL_CULL_FACE);
      DrawChunkTubes(frame, i);
      if (outside) glDisable(GL_CULL_FACE);
      DrawChunkDecorations(frame, i);
    }
    // Ghosts are drawn over the finished scene without a depth test, so tubes in front do not hide
    // them; hence the second pass over the chunks.
    glDisable(GL_DEPTH_TEST);
    for (std::size_t i = 0; i < chunks_.size(); ++i)
      if (frame.detail[i] != ChunkDetail::Hidden) DrawChunkGhosts(frame, i);
    glEnable(GL_DEPTH_TEST);
  }
  DrawLabels(frame);
  // 8. The band.
  if (frame.band) DrawBand(frame);
  // Waits until OpenGL has carried out the frame; swapping the buffers is left to the caller.
  glFinish();
}

void VisualRenderer::DrawChunkTubes(const VisualFrame& frame, std::size_t index) {
  const SceneChunk& chunk = frame.chunks->Chunks()[index];
  ChunkLists& lists = chunks_[index];
  // The first test covers a chunk with no list yet, whatever its stored revision says.
  if (lists.tubes == 0 || lists.tubesRevision != chunk.revision) {
    MeshBatch lit;
    for (std::size_t place : chunk.members) {
      const SceneBranch& branch = (*frame.scene)[place];
      if (!branch.ghost) AppendTube(lit, branch);
    }
    // Compiled even when all the members are ghosts: the empty list draws nothing, but its name
    // and revision keep it from being rebuilt in every frame.
    Compile(lists.tubes, [&] {
      DrawBatch(lit, Lighting::On);
      return true;
    });
    lists.tubesRevision = chunk.revision;
  }
  glCallList(lists.tubes);
}

void VisualRenderer::DrawChunkDecorations(const VisualFrame& frame, std::size_t index) {
  const SceneChunk& chunk = frame.chunks->Chunks()[index];
  ChunkLists& lists = chunks_[index];
  bool moving = false;
  // One moving member is enough to have the whole chunk's decorations drawn from arrays.
  for (std::size_t place : chunk.members)
    moving = moving || DecorationsMove((*frame.scene)[place], frame.motion);
  auto build = [&](MeshBatch& lit, MeshBatch& unlit) {
    for (std::size_t place : chunk.members)
      AppendDecorations(lit, unlit, (*frame.scene)[place], frame.style, frame.motion,
                        frame.particles);
  };
  if (moving) {
    // What moves is drawn from arrays in every frame.
    MeshBatch lit, unlit;
    build(lit, unlit);
    DrawBatch(lit, Lighting::On);
    DrawBatch(unlit, Lighting::Off);
    // The list and its stamps stay as they were, so a later frame without movement can tell
    // whether the list still fits.
    return;
  }
  // The list holds the decorations as they looked for one motion and style, so those are compared
  // as well as the revision.
  const bool stale = lists.decorations == 0 ||
                     lists.decorationsRevision != chunk.decorationsRevision ||
                     !(lists.decorationsMotion == frame.motion) ||
                     lists.decorationsStyle.showSymbols != frame.style.showSymbols ||
                     lists.decorationsStyle.currentParameter != frame.style.currentParameter;
  if (stale) {
    MeshBatch lit, unlit;
    build(lit, unlit);
    Compile(lists.decorations, [&] {
      DrawBatch(lit, Lighting::On);
      DrawBatch(unlit, Lighting::Off);
      return true;
    });
    lists.decorationsRevision = chunk.decorationsRevision;
    lists.decorationsMotion = frame.motion;
    lists.decorationsStyle = frame.style;
  }
  glCallList(lists.decorations);
}

void VisualRenderer::DrawChunkGhosts(const VisualFrame& frame, std::size_t index) {
  const SceneChunk& chunk = frame.chunks->Chunks()[index];
  ChunkLists& lists = chunks_[index];
  // A missing list is no reason to build here, as most stamps above would have it: a chunk without
  // ghosts never needs one, and the revision alone decides.
  if (lists.ghostsRevision != chunk.revision) {
    MeshBatch ghost;
    for (std::size_t place : chunk.members)
      if ((*frame.scene)[place].ghost) AppendGhost(ghost, (*frame.scene)[place]);
    // When the ghosts are gone the old list remains but is not called; its name serves again if
    // ghosts return.
    lists.hasGhosts = !ghost.Empty();
    if (lists.hasGhosts)
      Compile(lists.ghosts, [&] {
        DrawBatch(ghost, Lighting::Off);
        return true;
      });
    lists.ghostsRevision = chunk.revision;
  }
  if (lists.hasGhosts) glCallList(lists.ghosts);
}

void VisualRenderer::DrawLabels(const VisualFrame& frame) {
  if (frame.labels.empty() || glyphTexture_ == 0) return;
  // 1. Each label's raster position as OpenGL finds it: the point through the model-view and
  //    projection matrices (single precision), not drawn when outside the clip volume, then to
  //    the viewport. Each glyph's lower left pixel is that position less the glyph's origin,
  //    rounded down (after a small epsilon, as OpenGL's bitmaps are placed), and the position
  //    moves on by the glyph's advance.
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const float halfWidth = static_cast<float>(viewport[2]) * 0.5f;
  const float halfHeight = static_cast<float>(viewport[3]) * 0.5f;
  const FloatMatrix toClip = Multiply(ToFloat(frame.projection), ToFloat(frame.modelView));
  const float sScale = 1.0f / static_cast<float>(textureWidth_);
  const float tScale = 1.0f / static_cast<float>(textureHeight_);
  constexpr float kEpsilon = 0.0001f;
  labelVertices_.clear();
  for (const SceneLabel& label : frame.labels) {
    const float v[4] = {label.at.x, label.at.y, label.at.z, 1.0f};
    float clip[4];
    for (int row = 0; row < 4; ++row)
      clip[row] = toClip[0 * 4 + row] * v[0] + toClip[1 * 4 + row] * v[1] +
                  toClip[2 * 4 + row] * v[2] + toClip[3 * 4 + row] * v[3];
    const float w = clip[3];
    // Written as a negation so that a w that is not a number is turned away too. The test is on
    // the label's anchor: outside the volume, the whole text goes.
    if (!(w > 0) || std::fabs(clip[0]) > w || std::fabs(clip[1]) > w || std::fabs(clip[2]) > w)
      continue;
    // Clip x over w runs from -1 to 1 across the viewport: in one 800 wide starting at 0, 0.5
    // lands at 0.5 * 400 + 400 = 600.
    float rasterX = clip[0] / w * halfWidth + (static_cast<float>(viewport[0]) + halfWidth);
    const float rasterY = clip[1] / w * halfHeight + (static_cast<float>(viewport[1]) + halfHeight);
    for (const char c : label.text) {
      // A plain char may be signed, and codes from 0x80 up would then give a negative index.
      const GlyphPlace& g = glyphs_[static_cast<unsigned char>(c)];
      if (g.width > 0 && g.height > 0) {
        // Corners on whole pixels let each texel cover exactly one pixel: a position of 100.3 with
        // origin 0 starts at 100.
        const float x0 = std::floor(rasterX + kEpsilon - g.xorig);
        const float y0 = std::floor(rasterY + kEpsilon - g.yorig);
        const float x1 = x0 + static_cast<float>(g.width), y1 = y0 + static_cast<float>(g.height);
        const float s0 = static_cast<float>(g.x) * sScale, t0 = static_cast<float>(g.y) * tScale;
        const float s1 = static_cast<float>(g.x + g.width) * sScale;
        const float t1 = static_cast<float>(g.y + g.height) * tScale;
        labelVertices_.push_back({x0, y0, s0, t0, 1, 1, 1, label.alpha});
        labelVertices_.push_back({x1, y0, s1, t0, 1, 1, 1, label.alpha});
        labelVertices_.push_back({x1, y1, s1, t1, 1, 1, 1, label.alpha});
        labelVertices_.push_back({x0, y1, s0, t1, 1, 1, 1, label.alpha});
      }
      // Moves on for glyphs without pixels too, which is what keeps gaps in the text.
      rasterX += g.advance;
    }
  }
  if (labelVertices_.empty()) return;
  // 2. The squares in window coordinates, white at each label's alpha where the glyph has a
  //    pixel (the texture's alpha); nothing where it has none, as a bitmap leaves it.
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // One unit is one pixel, with the origin of the window at the lower left, to match the corners
  // worked out above.
  glOrtho(viewport[0], viewport[0] + viewport[2], viewport[1], viewport[1] + viewport[3], -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, glyphTexture_);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  // Fragments with no alpha are dropped before they are blended.
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.0f);
  // LabelVertex has no normals, and an array left on would be read through the pointer of an
  // earlier batch whose memory may be gone.
  glDisableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  constexpr GLsizei stride = sizeof(LabelVertex);
  glVertexPointer(2, GL_FLOAT, stride, &labelVertices_[0].x);
  glTexCoordPointer(2, GL_FLOAT, stride, &labelVertices_[0].s);
  // The colours here are floats; DrawBatch sets its own pointers, with bytes, before each draw.
  glColorPointer(4, GL_FLOAT, stride, &labelVertices_[0].r);
  glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(labelVertices_.size()));
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glDisable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_TEXTURE_2D);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(frame.projection.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixd(frame.modelView.data());
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
}

void VisualRenderer::DrawBand(const VisualFrame& frame) {
  // Relies on the model-view being the current matrix mode, as the earlier steps of Draw leave it.
  // The projection is replaced without being saved, which works because the band comes last and
  // Draw loads the projection in every frame.
  glPushMatrix();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The height is given as the bottom, so y grows downwards and the band's corners count from the
  // top left.
  glOrtho(0, frame.width, frame.height, 0, 0, 1);
  glMatrixMode(GL_MODELVIEW);
  glColor4f(1, 1, 1, 1);
  glBegin(GL_LINE_LOOP);
  glVertex2f(static_cast<float>(frame.bandX0), static_cast<float>(frame.bandY0));
  glVertex2f(static_cast<float>(frame.bandX1), static_cast<float>(frame.bandY0));
  glVertex2f(static_cast<float>(frame.bandX1), static_cast<float>(frame.bandY1));
  glVertex2f(static_cast<float>(frame.bandX0), static_cast<float>(frame.bandY1));
  glEnd();
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
  glPopMatrix();
}

// ---- picking and reading back ---------------------------------------------------------------

int VisualRenderer::Select(const SelectionPass& pass, std::size_t bufferSize,
                           std::vector<std::uint32_t>& buffer) {
  // The buffer gets its full size before OpenGL is given its address and must not move until the
  // selection ends. OpenGL also requires it to be set before selection mode is entered.
  buffer.assign(bufferSize, 0);
  glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
  glRenderMode(GL_SELECT);
  glInitNames();
  // glLoadName replaces the top name and is an error on an empty stack, so one name is pushed for
  // the runs to replace.
  glPushName(0);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadMatrixd(pass.projection.data());
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadMatrixd(pass.modelView.data());
  // The pass gives positions only; the normal and colour arrays would otherwise still be read
  // through old pointers.
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  if (!pass.vertices.empty()) glVertexPointer(3, GL_FLOAT, 0, pass.vertices.data());
  for (const SelectionPass::Run& run : pass.runs) {
    glLoadName(run.name);
    const GLenum mode = run.shape == SelectionPass::Shape::Triangles ? GL_TRIANGLES
                        : run.shape == SelectionPass::Shape::Lines   ? GL_LINES
                                                                     : GL_POINTS;
    glDrawArrays(mode, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
  }
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  // Leaving selection mode gives the number of hit records in the buffer, or -1 when they did not
  // fit.
  return glRenderMode(GL_RENDER);
}

std::vector<std::uint8_t> VisualRenderer::ReadBackBuffer(int width, int height) {
  // Negative sizes count as 0 and give an empty result. A picture of 640 x 480 takes 1,228,800
  // bytes, its rows from the bottom up.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(std::max(width, 0)) *
                                   std::max(height, 0) * 4);
  if (pixels.empty()) return pixels;
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // A row length or skip left by other code would make OpenGL write to places other than those the
  // vector was sized for.
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  // The back buffer's contents are undefined after a swap, so the frame must be read before it.
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// ---- releasing --------------------------------------------------------------------------------

std::size_t VisualRenderer::LiveListCount() { return liveLists; }

std::size_t VisualRenderer::LiveTextureCount() { return liveTextures; }

// Counts the lists of this renderer's chunks alone, each chunk giving 0 to 3.
std::size_t VisualRenderer::SceneListCount() const {
  std::size_t count = 0;
  for (const ChunkLists& lists : chunks_)
    count += (lists.tubes != 0) + (lists.decorations != 0) + (lists.ghosts != 0);
  return count;
}

void VisualRenderer::ReleaseChunks() {
  for (const ChunkLists& lists : chunks_)
    for (unsigned list : {lists.tubes, lists.decorations, lists.ghosts})
      if (list != 0) DeleteLists(list, 1);
  chunks_.clear();
}

// The names are set back to 0, so a second call deletes nothing. Labels are not drawn again until
// SetGlyphs has made a new texture.
void VisualRenderer::Release() {
  ReleaseChunks();
  if (glyphTexture_ != 0) {
    glDeleteTextures(1, &glyphTexture_);
    --liveTextures;
  }
  glyphTexture_ = 0;
}

}  // namespace galv
