/*
 * Looks up GLX's functions at run time, and yields a copier only if they are there, a context is
 * current, both extensions are offered and the renderer is not accelerated. The copier keeps the
 * display and drawable that were current in find, and is of use only as long as they last. The
 * size is asked of X anew at each hasSize, which belongs before show.
 */
#include "host/desktop/back_buffer.h"

#include <string_view>
#include <utility>

namespace host {
namespace {

// From X's GL.
constexpr int kScreenOfContext = 0x800C;
constexpr int kRendererIsAccelerated = 0x8186;
constexpr int kDrawableWidth = 0x801D;
constexpr int kDrawableHeight = 0x801E;

// The compiler cannot check the cast: Function has to match the GLX function's real signature.
template <typename Function>
Function lookUp(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Matches whole words only, as one extension's name may begin another's. Looking for ab in "ab_c
// ab", the match at 0 is followed by _ and passed over, while the one at 5 ends the text and
// counts.
bool hasWord(std::string_view words, std::string_view word) {
  for (std::size_t at = words.find(word); at != std::string_view::npos;
       at = words.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<BackBufferCopier> BackBufferCopier::find() {
  using Context = void*;
  const auto currentDisplay = lookUp<Display* (*)()>("glXGetCurrentDisplay");
  const auto currentDrawable = lookUp<unsigned long (*)()>("glXGetCurrentDrawable");
  const auto currentContext = lookUp<Context (*)()>("glXGetCurrentContext");
  const auto queryContext = lookUp<int (*)(Display*, Context, int, int*)>("glXQueryContext");
  const auto extensions = lookUp<const char* (*)(Display*, int)>("glXQueryExtensionsString");
  if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensions) {
    return std::nullopt;
  }
  Display* display = currentDisplay();
  const unsigned long drawable = currentDrawable();
  const Context context = currentContext();
  int screen = 0;
  if (!display || !drawable || !context ||
      queryContext(display, context, kScreenOfContext, &screen) != 0) {
    return std::nullopt;
  }
  // An address from the lookup does not prove that a function is supported, so the extensions are
  // looked for by name too.
  const char* words = extensions(display, screen);
  if (!words || !hasWord(words, "GLX_MESA_copy_sub_buffer") ||
      !hasWord(words, "GLX_MESA_query_renderer")) {
    return std::nullopt;
  }
  // With a GPU a whole frame is cheap, and a swap waits for the display as a copy does not.
  const auto queryRenderer =
      lookUp<int (*)(int, unsigned int*)>("glXQueryCurrentRendererIntegerMESA");
  // Starts as accelerated, so that a query which writes nothing yields no copier.
  unsigned int accelerated = 1;
  const auto copy = lookUp<Copy>("glXCopySubBufferMESA");
  const auto query = lookUp<Query>("glXQueryDrawable");
  if (!queryRenderer || !copy || !query || !queryRenderer(kRendererIsAccelerated, &accelerated) ||
      accelerated) {
    return std::nullopt;
  }
  return BackBufferCopier(display, drawable, copy, query);
}

void BackBufferCopier::show(const SDL_Rect& pixels) const {
  copy_(display_, drawable_, pixels.x, pixels.y, pixels.w, pixels.h);
}

bool BackBufferCopier::hasSize(SDL_Point pixels) const {
  unsigned int width = 0, height = 0;
  query_(display_, drawable_, kDrawableWidth, &width);
  query_(display_, drawable_, kDrawableHeight, &height);
  return std::cmp_equal(width, pixels.x) && std::cmp_equal(height, pixels.y);
}

}  // namespace host
