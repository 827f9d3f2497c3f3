/*
 * Converts the RGB565 frame to the window's 32-bit pixel layout at its original size and leaves
 * the enlargement to the X server. Create checks that window and server are suitable and sets up
 * the X resources once. Show then refills the client's pixel buffer, copies it to a pixmap on the
 * server and composites that pixmap, scaled, onto the window.
 */
#include "display/sdl/X11Scaler.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrender.h>

#include <vector>

#include "display/sdl/ScaleRgb565.h"

namespace kolva {

namespace {
int ShiftOf(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) mask >>= 1, ++shift;
  return shift;
}
bool ByteMask(unsigned long mask) { return mask && (mask >> ShiftOf(mask)) == 0xFF; }
}  // namespace

// Members stay null until created and the destructor frees just those that are set, so Create may
// return early at any step. The display connection belongs to SDL and is not closed here.
struct CX11Scaler::State {
  Display* display = nullptr;
  Window window = 0;
  Pixmap pixmap = 0;
  GC gc = nullptr;
  Picture source = 0;
  Picture target = 0;
  XImage* image = nullptr;
  // `image` points into this buffer, so it must not be resized once the image exists.
  std::vector<uint32_t> pixels;
  PixelLayout32 layout{16, 8, 0};
  int width = 0, height = 0;
  // Zero matches no valid factor, so the first Show sets the transform.
  int scale = 0;

  ~State() {
    if (!display) return;
    if (image) {
      image->data = nullptr;  // owned by `pixels`
      XDestroyImage(image);
    }
    if (source) XRenderFreePicture(display, source);
    if (target) XRenderFreePicture(display, target);
    if (gc) XFreeGC(display, gc);
    if (pixmap) XFreePixmap(display, pixmap);
  }
};

std::unique_ptr<CX11Scaler> CX11Scaler::Create(SDL_Window* window, int width, int height) {
  SDL_SysWMinfo info;
  // SDL reads the version from the caller's structure and fails the query when it is not filled
  // in.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  auto s = std::make_unique<State>();
  s->display = info.info.x11.display;
  s->window = info.info.x11.window;
  s->width = width;
  s->height = height;
  int eventBase = 0, errorBase = 0;
  XWindowAttributes attributes;
  if (!XRenderQueryExtension(s->display, &eventBase, &errorBase) ||
      !XGetWindowAttributes(s->display, s->window, &attributes))
    return nullptr;
  Visual* visual = attributes.visual;
  XRenderPictFormat* format = XRenderFindVisualFormat(s->display, visual);
  if (!format || attributes.depth < 24 || !ByteMask(visual->red_mask) || !ByteMask(visual->green_mask) ||
      !ByteMask(visual->blue_mask))
    return nullptr;
  s->layout = PixelLayout32{ShiftOf(visual->red_mask), ShiftOf(visual->green_mask), ShiftOf(visual->blue_mask)};
  s->pixels.assign(static_cast<size_t>(width) * height, 0);
  s->image = XCreateImage(s->display, visual, static_cast<unsigned>(attributes.depth), ZPixmap, 0,
                          reinterpret_cast<char*>(s->pixels.data()), static_cast<unsigned>(width),
                          static_cast<unsigned>(height), 32, width * 4);
  // Show writes one uint32_t per pixel in rows of width * 4 bytes, which a packed 24-bit image
  // would not match.
  if (!s->image || s->image->bits_per_pixel != 32) return nullptr;
  s->pixmap = XCreatePixmap(s->display, s->window, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            static_cast<unsigned>(attributes.depth));
  s->gc = XCreateGC(s->display, s->pixmap, 0, nullptr);
  s->source = XRenderCreatePicture(s->display, s->pixmap, format, 0, nullptr);
  s->target = XRenderCreatePicture(s->display, s->window, format, 0, nullptr);
  // Whole-factor enlargement keeps every device pixel a sharp square.
  XRenderSetPictureFilter(s->display, s->source, FilterNearest, nullptr, 0);
  return std::unique_ptr<CX11Scaler>(new CX11Scaler(std::move(s)));
}

CX11Scaler::CX11Scaler(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here because unique_ptr needs the complete State to delete it, and the header just
// declares that type.
CX11Scaler::~CX11Scaler() = default;

bool CX11Scaler::Show(const uint16_t* pixels, int scale) {
  State& s = *state_;
  if (scale < 1) return false;
  if (scale != s.scale) {
    // RENDER transforms map target to source coordinates, hence the inverse: at factor 3, target
    // column 7 falls at about 2.3 and shows source column 2.
    XTransform t = {
        {{XDoubleToFixed(1.0 / scale), 0, 0}, {0, XDoubleToFixed(1.0 / scale), 0}, {0, 0, XDoubleToFixed(1.0)}}};
    XRenderSetPictureTransform(s.display, s.source, &t);
    s.scale = scale;
  }
  // Factor 1 converts the format only.
  ScaleRgb565To32(pixels, s.width, s.height, 1, s.layout, reinterpret_cast<uint8_t*>(s.pixels.data()),
                  static_cast<size_t>(s.width) * 4);
  XPutImage(s.display, s.pixmap, s.gc, s.image, 0, 0, 0, 0, static_cast<unsigned>(s.width),
            static_cast<unsigned>(s.height));
  XRenderComposite(s.display, PictOpSrc, s.source, None, s.target, 0, 0, 0, 0, 0, 0,
                   static_cast<unsigned>(s.width * scale), static_cast<unsigned>(s.height * scale));
  // Xlib queues requests, so without the flush the frame could sit in the client's buffer.
  XFlush(s.display);
  return true;
}

}  // namespace kolva
