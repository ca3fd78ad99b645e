#pragma once
// Units, colours and small value types of the forms layer. Positions are kept in the units of the
// container they are measured in (twips unless a container says otherwise), colours as 0x00BBGGRR.
#include <cstdint>
#include <string>

namespace forms {

constexpr int TwipsPerPixel = 15;

using Color = std::uint32_t;  // 0x00BBGGRR, compared as integers

// Builds a colour from components; a component above 255 counts as 255, below 0 as 0.
constexpr Color rgb(int r, int g, int b) {
  auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
  return static_cast<Color>(clamp(r) | (clamp(g) << 8) | (clamp(b) << 16));
}
constexpr int redOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

namespace colors {
constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color Red = 0x0000FF;
constexpr Color Green = 0x00FF00;
constexpr Color Blue = 0xFF0000;
constexpr Color Yellow = 0x00FFFF;
constexpr Color Magenta = 0xFF00FF;
constexpr Color Cyan = 0xFFFF00;
// System colours carry the high bit; the painter resolves them.
constexpr Color ButtonFace = 0x8000000F;
constexpr Color ButtonText = 0x80000012;
constexpr Color WindowBackground = 0x80000005;
constexpr Color WindowText = 0x80000008;
constexpr Color GrayText = 0x80000011;
}  // namespace colors

// Resolves a system colour to a plain one; plain colours pass unchanged.
Color resolveColor(Color c);

// The light of a plain colour as the eye takes it, 0 for black to 1 for white: the relative luminance of
// sRGB by the web's accessibility rules (WCAG 2), whose contrast ratios are read from it.
double relativeLuminance(Color c);

// Integer flags as the game keeps them.
constexpr int True = -1;
constexpr int False = 0;

enum class ScaleMode { User = 0, Twips = 1, Pixels = 3 };

enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

struct MouseArgs {
  int button = 0;  // MouseButton bits
  int shift = 0;   // 1 shift, 2 ctrl, 4 alt
  double x = 0;    // in the scale units of the control's container (of the control itself for containers)
  double y = 0;
};

enum class Alignment { Left = 0, Right = 1, Center = 2 };

// Mouse pointers by the toolkit's numbers; Custom shows the control's MouseIcon picture.
enum class MousePointer {
  Default = 0, Arrow = 1, Cross = 2, IBeam = 3, SizeAll = 5, SizeNESW = 6, SizeNS = 7, SizeNWSE = 8,
  SizeWE = 9, UpArrow = 10, Hourglass = 11, NoDrop = 12, ArrowHourglass = 13, ArrowQuestion = 14,
  Hand = 15, Custom = 99
};

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// The free font family that stands in for a font name of the classic toolkit; the same everywhere, so
// text measures the same headless and on screen.
std::string fontFamilyFor(const std::string& name);

struct SizeF {
  double width = 0;
  double height = 0;
};

struct PointF {
  double x = 0, y = 0;
};

struct RectF {
  double x = 0, y = 0, width = 0, height = 0;
  bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
  RectF intersected(const RectF& o) const;
  bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace forms
