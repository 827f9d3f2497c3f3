// JPEG through libjpeg, from memory. Warnings such as a premature end of data
// count as failure: a picture libjpeg had to pad is not the stored one.
#include "imagekit/ImageKitInternal.h"

#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>

namespace imagekit {
namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  jmp_buf jump;
};

void OnError(j_common_ptr cinfo) {
  ErrorManager* e = reinterpret_cast<ErrorManager*>(cinfo->err);
  longjmp(e->jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level) {
  if (level < 0) {
    // A warning, typically corrupt or missing data that libjpeg would pad.
    SetError(IMAGEKIT_ERROR_CORRUPT);
    OnError(cinfo);
  }
}

void OutputNothing(j_common_ptr) {}

}  // namespace

BOOL DecodeJpeg(const BYTE* data, DWORD size, BYTE** pixels, LONG* width, LONG* height) {
  if (size < 3 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF) {
    SetError(IMAGEKIT_ERROR_SIGNATURE);
    return FALSE;
  }
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.base);
  err.base.error_exit = OnError;
  err.base.emit_message = OnMessage;
  err.base.output_message = OutputNothing;
  BYTE* volatile out = nullptr;
  if (setjmp(err.jump)) {
    if (ImageKitLastError() == IMAGEKIT_OK) {
      SetError(IMAGEKIT_ERROR_CORRUPT);
    }
    free(out);
    jpeg_destroy_decompress(&cinfo);
    return FALSE;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, size);
  jpeg_read_header(&cinfo, TRUE);
  if (!SizeAllowed(cinfo.image_width, cinfo.image_height)) {
    longjmp(err.jump, 1);
  }
  if (cinfo.num_components != 1 && cinfo.num_components != 3) {
    SetError(IMAGEKIT_ERROR_UNSUPPORTED);
    longjmp(err.jump, 1);
  }
  cinfo.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_components != 3) {
    SetError(IMAGEKIT_ERROR_UNSUPPORTED);
    longjmp(err.jump, 1);
  }
  const LONG w = static_cast<LONG>(cinfo.output_width);
  const LONG h = static_cast<LONG>(cinfo.output_height);
  out = AllocateRows(w, h);
  if (!out) {
    longjmp(err.jump, 1);
  }
  const DWORD stride = ImageKitRowBytes(w);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = out + static_cast<size_t>(stride) * (h - 1 - cinfo.output_scanline);  // bottom row first
    if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) {
      SetError(IMAGEKIT_ERROR_TRUNCATED);
      longjmp(err.jump, 1);
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  *pixels = out;
  *width = w;
  *height = h;
  return TRUE;
}

}  // namespace imagekit
