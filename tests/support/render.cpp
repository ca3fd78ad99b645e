/*
 * Review rendering: finds or creates the output folder, switches the runtime to real font
 * measurement, renders a form to a bitmap, saves it as a PNG and reads pixels back. snapshot also
 * checks the texts' layout against the picture, but only at ratio 1.
 */
#include "support/render.h"

#include <cstdlib>

#include "forms/runtime.h"
#include "platform/qt/qt_platform.h"
#include "support/text_layout.h"

namespace review {

std::filesystem::path outputFolder() {
  const char* env = std::getenv("RDX_TEST_OUTPUT");
  // An empty RDX_TEST_OUTPUT counts as unset.
  std::filesystem::path folder = env && *env ? std::filesystem::path(env)
                                             : std::filesystem::temp_directory_path() / "rondelix-review";
  // Called for every snapshot; the throwing overload means a folder that cannot be created fails
  // with an exception.
  std::filesystem::create_directories(folder);
  return folder;
}

void useRealText() {
  platform::qt::ensureGuiApplication();
  forms::runtime().setTextMeasurer(platform::qt::makeTextMeasurer());
}

forms::Bitmap snapshot(const forms::Form& form, const std::string& name, double devicePixelRatio) {
  forms::Bitmap picture = platform::qt::renderForm(form, devicePixelRatio);
  std::string file = name;
  if (devicePixelRatio != 1.0) {
    file += '@';
    file += std::to_string(static_cast<int>(devicePixelRatio));
    file += 'x';
  }
  platform::qt::savePng(picture, (outputFolder() / (file + ".png")).string());
  // Twice the density lays the texts out as once does.
  if (devicePixelRatio == 1.0) layout::expectTextsRead(form, name, picture);
  return picture;
}

namespace {
std::uint32_t pixel(const forms::Bitmap& p, int x, int y) {
  // Points outside the bitmap read as 0, which is black to colorAt and fully transparent to
  // alphaAt.
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return 0;
  return p.pixels[static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)];
}
}  // namespace

forms::Color colorAt(const forms::Bitmap& picture, int x, int y) {
  std::uint32_t argb = pixel(picture, x, y);
  // The pixel is packed as ARGB: 0xFF112233 gives red 0x11, green 0x22 and blue 0x33, and alphaAt
  // returns 255.
  return forms::rgb(static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                    static_cast<int>(argb & 0xFF));
}

int alphaAt(const forms::Bitmap& picture, int x, int y) { return static_cast<int>(pixel(picture, x, y) >> 24); }

}  // namespace review
