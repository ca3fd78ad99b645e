/*
 * Implements the setters and sizing rules of the display controls. Each setter stores its value
 * and calls changed(). Label setters that affect text size also call fit(), which measures the
 * caption through the runtime's text measurer. The anonymous helpers convert between pixels and
 * the container's units, or treat units as twips when there is no container. Image and PictureBox
 * take their picture's pixel size, Line derives its bounds from its two end points, and PictureBox
 * keeps its drawing operations in drawing_ until cls().
 */
#include "forms/controls.h"

#include <algorithm>

#include "forms/runtime.h"

namespace forms {

namespace {
// Pixels of the container to its units.
double toUnitsX(const Control& c, double px) {
  // Without a container, units are taken as twips, so a pixel count is multiplied by
  // TwipsPerPixel.
  return c.container() ? px / c.container()->pixelsPerUnitX() : px * TwipsPerPixel;
}
double toUnitsY(const Control& c, double px) {
  return c.container() ? px / c.container()->pixelsPerUnitY() : px * TwipsPerPixel;
}
double toPixelsX(const Control& c, double units) {
  return c.container() ? units * c.container()->pixelsPerUnitX() : units / TwipsPerPixel;
}
}  // namespace

// ---- Label -----------------------------------------------------------------------------------------

Label::Label(Container* parent, std::string name, int index) : Control(parent, std::move(name), index) {
  // Design size in the container's units; the other constructors below set their own defaults the
  // same way.
  width_ = 1215;
  height_ = 255;
}

void Label::fit() {
  // Does nothing unless AutoSize is on and a runtime exists, so the size set by code stays
  // otherwise.
  if (!autoSize_ || !hasRuntime()) return;
  const auto& m = runtime().textMeasurer();
  // A border adds 4 pixels to each measured dimension: a 60x13 pixel caption becomes 64x17 pixels
  // before conversion back to units.
  double border = borderStyle_ != 0 ? 4 : 0;
  if (wordWrap_) {
    // When wrapping, the width is kept and only the height is fitted; the width is floored at 1
    // because the unwrapped call below passes 0.
    SizeF s = m.measure(font_, caption_, std::max(1.0, toPixelsX(*this, width_) - border));
    Control::setHeight(toUnitsY(*this, s.height + border));
  } else {
    SizeF s = m.measure(font_, caption_, 0);
    // Control's setters are called directly so Label::setWidth, which calls fit() when wrapping,
    // is bypassed.
    Control::setWidth(toUnitsX(*this, s.width + border));
    Control::setHeight(toUnitsY(*this, s.height + border));
  }
}

void Label::setCaption(std::string c) {
  // An unchanged caption skips both the notification and the refit.
  if (c == caption_) return;
  caption_ = std::move(c);
  changed();
  fit();
}
void Label::setAlignment(Alignment a) {
  alignment_ = a;
  changed();
}
void Label::setVerticalCenter(bool on) {
  verticalCenter_ = on;
  changed();
}
void Label::setAutoSize(bool on) {
  // No changed() is called here, and turning AutoSize off keeps the current size.
  autoSize_ = on;
  fit();
}
void Label::setWordWrap(bool on) {
  wordWrap_ = on;
  changed();
  fit();
}
void Label::setTransparent(bool on) {
  transparent_ = on;
  changed();
}
void Label::setBackColor(Color c) {
  if (c == backColor_) return;
  backColor_ = c;
  changed();
}
void Label::setForeColor(Color c) {
  if (c == foreColor_) return;
  foreColor_ = c;
  changed();
}
void Label::setBorderStyle(int s) {
  borderStyle_ = s;
  changed();
  fit();
}
void Label::setFont(const Font& f) {
  if (f == font_) return;
  font_ = f;
  changed();
  fit();
}
void Label::setFontName(const std::string& n) {
  // Each font part is changed on a copy and passed through setFont, so an unchanged value is
  // skipped by its equality check and a real change refits.
  Font f = font_;
  f.name = n;
  setFont(f);
}
void Label::setFontSize(double s) {
  Font f = font_;
  f.size = s;
  setFont(f);
}
void Label::setFontBold(bool b) {
  Font f = font_;
  f.bold = b;
  setFont(f);
}
void Label::setFontItalic(bool i) {
  Font f = font_;
  f.italic = i;
  setFont(f);
}
void Label::setFontUnderline(bool u) {
  Font f = font_;
  f.underline = u;
  setFont(f);
}
void Label::setWidth(double v) {
  Control::setWidth(v);
  // A wrapped label's height depends on its width, so a new width refits the height.
  if (wordWrap_) fit();
}

// ---- Image -----------------------------------------------------------------------------------------

Image::Image(Container* parent, std::string name, int index) : Control(parent, std::move(name), index) {
  width_ = 975;
  height_ = 975;
}

void Image::setPicture(Picture p) {
  picture_ = std::move(p);
  changed();
  // A null picture keeps the current size, and with Stretch on the control keeps its size while
  // the picture scales.
  if (!stretch_ && picture_) {
    setWidth(toUnitsX(*this, picture_->width));
    setHeight(toUnitsY(*this, picture_->height));
  }
}
void Image::setOwnWindow(bool on) {
  ownWindow_ = on;
  changed();
}

void Image::setStretch(bool on) {
  stretch_ = on;
  changed();
  // Turning stretching off shows the picture at its own size again: the control takes that size.
  if (!stretch_ && picture_) {
    setWidth(toUnitsX(*this, picture_->width));
    setHeight(toUnitsY(*this, picture_->height));
  }
}
void Image::setBorderStyle(int s) {
  borderStyle_ = s;
  changed();
}

// ---- Shape -----------------------------------------------------------------------------------------

Shape::Shape(Container* parent, std::string name, int index) : Control(parent, std::move(name), index) {
  width_ = 1215;
  height_ = 1215;
}

void Shape::setOwnWindow(bool on) {
  ownWindow_ = on;
  changed();
}
void Shape::setShape(ShapeKind k) {
  shape_ = k;
  changed();
}
void Shape::setOpaque(bool on) {
  opaque_ = on;
  changed();
}
void Shape::setBackColor(Color c) {
  if (c == backColor_) return;
  backColor_ = c;
  changed();
}
void Shape::setFillStyle(FillStyle s) {
  fillStyle_ = s;
  changed();
}
void Shape::setFillColor(Color c) {
  if (c == fillColor_) return;
  fillColor_ = c;
  changed();
}
void Shape::setBorderColor(Color c) {
  if (c == borderColor_) return;
  borderColor_ = c;
  changed();
}
void Shape::setBorderStyle(LineStyle s) {
  borderStyle_ = s;
  changed();
}
void Shape::setBorderWidth(int w) {
  // Widths below 1, including zero and negatives, become 1.
  borderWidth_ = std::max(1, w);
  changed();
}

// ---- Line ------------------------------------------------------------------------------------------

Line::Line(Container* parent, std::string name, int index) : Control(parent, std::move(name), index) {}

// The bounds are the box spanning both points in either order: (300,100)-(100,400) gives left 100,
// top 100, width 200 and height 300. The fields are written directly and geometryChanged() is
// called once.
void Line::syncBounds() {
  left_ = std::min(x1_, x2_);
  top_ = std::min(y1_, y2_);
  width_ = std::abs(x2_ - x1_);
  height_ = std::abs(y2_ - y1_);
  geometryChanged();
}
void Line::setX1(double v) {
  x1_ = v;
  syncBounds();
}
void Line::setY1(double v) {
  y1_ = v;
  syncBounds();
}
void Line::setX2(double v) {
  x2_ = v;
  syncBounds();
}
void Line::setY2(double v) {
  y2_ = v;
  syncBounds();
}
// All four points are stored before syncing, so the bounds update and notify once.
void Line::setPoints(double x1, double y1, double x2, double y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  syncBounds();
}
void Line::setBorderColor(Color c) {
  if (c == borderColor_) return;
  borderColor_ = c;
  changed();
}
void Line::setBorderStyle(LineStyle s) {
  borderStyle_ = s;
  changed();
}
void Line::setBorderWidth(int w) {
  borderWidth_ = std::max(1, w);
  changed();
}
void Line::rescale(double fx, double fy) {
  // The end points are stored only in Line, so they are scaled here before the base rescale runs.
  x1_ *= fx;
  x2_ *= fx;
  y1_ *= fy;
  y2_ *= fy;
  Control::rescale(fx, fy);
}

// ---- PictureBox ------------------------------------------------------------------------------------

PictureBox::PictureBox(Container* parent, std::string name, int index) : Container(parent, std::move(name), index) {
  width_ = 1215;
  height_ = 1215;
}

void PictureBox::setPicture(Picture p) {
  picture_ = std::move(p);
  changed();
  if (autoSize_ && picture_) {
    // The border takes 2 pixels per side: a 100x50 picture with a border gives a 104x54 pixel box.
    double border = borderStyle_ != 0 ? 2 : 0;
    setWidth(toUnitsX(*this, picture_->width + 2 * border));
    setHeight(toUnitsY(*this, picture_->height + 2 * border));
  }
}
void PictureBox::setBackColor(Color c) {
  if (c == backColor_) return;
  backColor_ = c;
  changed();
}
void PictureBox::setAutoSize(bool on) {
  autoSize_ = on;
  // Turning AutoSize on reapplies the current picture so the box takes its size at once; turning
  // it off keeps the size.
  if (on) setPicture(picture_);
}
void PictureBox::setBorderStyle(int s) {
  borderStyle_ = s;
  changed();
}

RectF PictureBox::clientRectPx() const {
  double b = borderStyle_ != 0 ? 2 : 0;
  // The client area lies inside the border, and its sizes are floored at 0 so a box smaller than
  // its border yields an empty area.
  return {b, b, std::max(0.0, widthPx() - 2 * b), std::max(0.0, heightPx() - 2 * b)};
}

void PictureBox::paintPicture(const Picture& p, double x, double y, double width, double height) {
  if (!p) return;
  // A size of zero or less becomes the picture's pixel size in the box's units.
  if (width <= 0) width = p->width / pixelsPerUnitX();
  if (height <= 0) height = p->height / pixelsPerUnitY();
  drawing_.push_back({p, {x, y, width, height}, std::nullopt, std::nullopt});
  changed();
}

void PictureBox::paintPicture(const Picture& p, double x, double y, double width, double height, double srcX,
                              double srcY, double srcWidth, double srcHeight) {
  if (!p) return;
  // The source rectangle is stored as given, and zero sizes are not replaced here.
  drawing_.push_back({p, {x, y, width, height}, RectF{srcX, srcY, srcWidth, srcHeight}, std::nullopt});
  changed();
}

void PictureBox::tile(const Picture& p) {
  // Zero-size pictures are refused because the loops step by the picture's size and would never
  // end.
  if (!p || p->width <= 0 || p->height <= 0) return;
  double w = p->width / pixelsPerUnitX(), h = p->height / pixelsPerUnitY();
  // Tiles start at the origin and cover scaleWidth by scaleHeight, so the last row and column may
  // extend past the edge.
  for (double y = 0; y < scaleHeight(); y += h)
    for (double x = 0; x < scaleWidth(); x += w) drawing_.push_back({p, {x, y, w, h}, std::nullopt, std::nullopt});
  changed();
}

void PictureBox::fillRect(double x, double y, double width, double height, Color c) {
  // A null picture with a fill colour marks the operation as a filled rectangle.
  drawing_.push_back({nullptr, {x, y, width, height}, std::nullopt, c});
  changed();
}

void PictureBox::cls() {
  // Clearing an already empty surface raises no change.
  if (drawing_.empty()) return;
  drawing_.clear();
  changed();
}

// ---- Frame -----------------------------------------------------------------------------------------

Frame::Frame(Container* parent, std::string name, int index) : Container(parent, std::move(name), index) {
  width_ = 1815;
  height_ = 1215;
}

void Frame::setCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  changed();
}
void Frame::setBackColor(Color c) {
  if (c == backColor_) return;
  backColor_ = c;
  changed();
}
void Frame::setForeColor(Color c) {
  if (c == foreColor_) return;
  foreColor_ = c;
  changed();
}
void Frame::setBorderStyle(int s) {
  borderStyle_ = s;
  changed();
}
void Frame::setFont(const Font& f) {
  font_ = f;
  changed();
}
void Frame::setFontSize(double s) {
  font_.size = s;
  changed();
}
void Frame::setFontBold(bool b) {
  font_.bold = b;
  changed();
}

double Frame::pixelsPerUnitX() const {
  // The frame reports its parent's scale so its children share it, and without a parent it uses
  // one unit per twip.
  return parent_ ? parent_->pixelsPerUnitX() : 1.0 / TwipsPerPixel;
}
double Frame::pixelsPerUnitY() const {
  return parent_ ? parent_->pixelsPerUnitY() : 1.0 / TwipsPerPixel;
}

}  // namespace forms
