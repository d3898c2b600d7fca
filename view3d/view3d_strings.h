#pragma once
// Resource ids of the three-dimensional view (texts in resources/strings_view3d.cpp): what
// follows the document's title in its caption, and the messages of a window without OpenGL.

namespace galv {

inline constexpr unsigned IDS_VISUAL_CAPTION = 955;
// No pixel format with a depth buffer (ChoosePixelFormat failed), and no rendering context.
inline constexpr unsigned IDS_VISUAL_NO_PIXEL_FORMAT = 39700;
inline constexpr unsigned IDS_VISUAL_NO_CONTEXT = 39701;

}  // namespace galv
