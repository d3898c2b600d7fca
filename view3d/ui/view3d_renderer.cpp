#include "view3d/ui/view3d_renderer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

namespace galv {

namespace {

enum class Lighting { On, Off };

std::size_t liveLists = 0;

unsigned GenLists(int count) {
  const unsigned base = glGenLists(count);
  if (base != 0) liveLists += static_cast<std::size_t>(count);
  return base;
}

void DeleteLists(unsigned base, int count) {
  glDeleteLists(base, count);
  liveLists -= static_cast<std::size_t>(count);
}

// Draws the arrays of a batch: its triangles (lit or not), then its lines and wide lines unlit.
void DrawBatch(const MeshBatch& batch, Lighting lighting) {
  auto draw = [](const std::vector<MeshVertex>& vertices, GLenum mode) {
    if (vertices.empty()) return;
    constexpr GLsizei stride = sizeof(MeshVertex);
    glVertexPointer(3, GL_FLOAT, stride, &vertices[0].x);
    glNormalPointer(GL_FLOAT, stride, &vertices[0].nx);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, &vertices[0].r);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
  };
  if (lighting == Lighting::Off) glDisable(GL_LIGHTING);
  draw(batch.triangles, GL_TRIANGLES);
  glDisable(GL_LIGHTING);
  draw(batch.lines, GL_LINES);
  if (!batch.wideLines.empty()) {
    glLineWidth(2.5f);
    draw(batch.wideLines, GL_LINES);
    glLineWidth(1.0f);
  }
  glEnable(GL_LIGHTING);
}

// Compiles what build() writes into a list (made when there is none); false when empty.
template <class Build>
bool Compile(unsigned& list, Build&& build) {
  if (list == 0) list = GenLists(1);
  glNewList(list, GL_COMPILE);
  const bool any = build();
  glEndList();
  return any;
}

}  // namespace

void VisualRenderer::InitState() {
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_LIGHTING);
  glEnable(GL_NORMALIZE);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glShadeModel(GL_SMOOTH);
  const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 1.0f};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
  // The lights are placed once, under an identity model-view: they stay where the eye is.
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  const GLfloat diffuse[] = {1, 1, 1, 0};
  const GLfloat position0[] = {-1e8f, 0, -1e8f, 1}, position1[] = {1e8f, 0, 1e8f, 1};
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_POSITION, position0);
  glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT1, GL_POSITION, position1);
  glEnable(GL_LIGHT0);
  glEnable(GL_LIGHT1);
  glPopMatrix();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
}

void VisualRenderer::SetViewport(int width, int height) { glViewport(0, 0, width, height); }

void VisualRenderer::SetGlyphs(const std::vector<GlyphBitmap>& glyphs) {
  if (fontBase_ == 0) fontBase_ = GenLists(256);
  if (fontBase_ == 0) return;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (std::size_t code = 0; code < 256; ++code) {
    glNewList(fontBase_ + static_cast<GLuint>(code), GL_COMPILE);
    if (code < glyphs.size()) {
      const GlyphBitmap& g = glyphs[code];
      glBitmap(g.width, g.height, g.xorig, g.yorig, g.advance, 0,
               g.bits.empty() ? nullptr : g.bits.data());
    }
    glEndList();
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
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
    if (frame.chunks->LayoutRevision() != layoutRevision_) {
      ReleaseChunks();
      layoutRevision_ = frame.chunks->LayoutRevision();
    }
    chunks_.resize(frame.chunks->Chunks().size());
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
      if (frame.detail[i] == ChunkDetail::Tubes || frame.detail[i] == ChunkDetail::CoarseTubes) {
        DrawChunkTubes(frame, i, frame.detail[i] == ChunkDetail::CoarseTubes);
        DrawChunkDecorations(frame, i);
      } else if (frame.detail[i] == ChunkDetail::Lines) {
        DrawChunkLines(frame, i);
      }
    }
    glDisable(GL_DEPTH_TEST);
    for (std::size_t i = 0; i < chunks_.size(); ++i)
      if (frame.detail[i] != ChunkDetail::Hidden) DrawChunkGhosts(frame, i);
    glEnable(GL_DEPTH_TEST);
  }
  DrawLabels(frame);
  // 8. The band.
  if (frame.band) DrawBand(frame);
  glFinish();
}

void VisualRenderer::DrawChunkTubes(const VisualFrame& frame, std::size_t index, bool coarse) {
  const SceneChunk& chunk = frame.chunks->Chunks()[index];
  ChunkLists& lists = chunks_[index];
  unsigned& list = coarse ? lists.coarseTubes : lists.tubes;
  std::uint64_t& revision = coarse ? lists.coarseTubesRevision : lists.tubesRevision;
  if (list == 0 || revision != chunk.revision) {
    MeshBatch lit;
    for (std::size_t place : chunk.members) {
      const SceneBranch& branch = (*frame.scene)[place];
      if (branch.ghost) continue;
      if (coarse)
        AppendCoarseTube(lit, branch);
      else
        AppendTube(lit, branch);
    }
    Compile(list, [&] {
      DrawBatch(lit, Lighting::On);
      return true;
    });
    revision = chunk.revision;
  }
  glCallList(list);
}

void VisualRenderer::DrawChunkLines(const VisualFrame& frame, std::size_t index) {
  const SceneChunk& chunk = frame.chunks->Chunks()[index];
  ChunkLists& lists = chunks_[index];
  if (lists.lines == 0 || lists.linesRevision != chunk.revision) {
    MeshBatch unlit;
    for (std::size_t place : chunk.members)
      if (!(*frame.scene)[place].ghost) AppendCentreLine(unlit, (*frame.scene)[place]);
    Compile(lists.lines, [&] {
      DrawBatch(unlit, Lighting::Off);
      return true;
    });
    lists.linesRevision = chunk.revision;
  }
  glCallList(lists.lines);
}

void VisualRenderer::DrawChunkDecorations(const VisualFrame& frame, std::size_t index) {
  const SceneChunk& chunk = frame.chunks->Chunks()[index];
  ChunkLists& lists = chunks_[index];
  bool moving = false;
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
    return;
  }
  const bool stale = lists.decorations == 0 || lists.decorationsRevision != chunk.revision ||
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
    lists.decorationsRevision = chunk.revision;
    lists.decorationsMotion = frame.motion;
    lists.decorationsStyle = frame.style;
  }
  glCallList(lists.decorations);
}

void VisualRenderer::DrawChunkGhosts(const VisualFrame& frame, std::size_t index) {
  const SceneChunk& chunk = frame.chunks->Chunks()[index];
  ChunkLists& lists = chunks_[index];
  if (lists.ghostsRevision != chunk.revision) {
    MeshBatch ghost;
    for (std::size_t place : chunk.members)
      if ((*frame.scene)[place].ghost) AppendGhost(ghost, (*frame.scene)[place]);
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
  if (frame.labels.empty() || fontBase_ == 0) return;
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glPushAttrib(GL_LIST_BIT);
  glListBase(fontBase_);
  for (const SceneLabel& label : frame.labels) {
    glColor4f(1, 1, 1, label.alpha);
    glRasterPos3f(label.at.x, label.at.y, label.at.z);
    glCallLists(static_cast<GLsizei>(label.text.size()), GL_UNSIGNED_BYTE, label.text.data());
  }
  glPopAttrib();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
}

void VisualRenderer::DrawBand(const VisualFrame& frame) {
  glPushMatrix();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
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
  buffer.assign(bufferSize, 0);
  glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
  glRenderMode(GL_SELECT);
  glInitNames();
  glPushName(0);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadMatrixd(pass.projection.data());
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadMatrixd(pass.modelView.data());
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
  return glRenderMode(GL_RENDER);
}

std::vector<std::uint8_t> VisualRenderer::ReadBackBuffer(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(std::max(width, 0)) *
                                   std::max(height, 0) * 4);
  if (pixels.empty()) return pixels;
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// ---- releasing --------------------------------------------------------------------------------

std::size_t VisualRenderer::LiveListCount() { return liveLists; }

std::size_t VisualRenderer::SceneListCount() const {
  std::size_t count = 0;
  for (const ChunkLists& lists : chunks_)
    count += (lists.tubes != 0) + (lists.coarseTubes != 0) + (lists.lines != 0) +
             (lists.decorations != 0) + (lists.ghosts != 0);
  return count;
}

void VisualRenderer::ReleaseChunks() {
  for (const ChunkLists& lists : chunks_)
    for (unsigned list :
         {lists.tubes, lists.coarseTubes, lists.lines, lists.decorations, lists.ghosts})
      if (list != 0) DeleteLists(list, 1);
  chunks_.clear();
}

void VisualRenderer::Release() {
  ReleaseChunks();
  if (fontBase_ != 0) DeleteLists(fontBase_, 256);
  fontBase_ = 0;
}

}  // namespace galv
