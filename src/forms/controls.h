#pragma once
// The display controls: labels, images, shapes, lines, picture boxes and frames.
#include <optional>
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

// Windowless text. A transparent label still takes the mouse.
class Label : public Control {
 public:
  Label(Container* parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::Label; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  // A caption written on a plate stands in the middle of the label's height rather than at its top, as
  // long as it fits that height.
  bool verticalCenter() const { return verticalCenter_; }
  void setVerticalCenter(bool on);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  bool transparent() const { return transparent_; }  // BackStyle 0
  void setTransparent(bool on);
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color c);
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int s);
  const Font& font() const { return font_; }
  void setFont(const Font& f);
  void setFontName(const std::string& n);
  void setFontSize(double s);
  void setFontBold(bool b);
  void setFontItalic(bool i);
  void setFontUnderline(bool u);
  void setWidth(double v) override;

 private:
  void fit();
  std::string caption_;
  Alignment alignment_ = Alignment::Left;
  bool verticalCenter_ = false;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  bool transparent_ = false;
  Color backColor_ = colors::ButtonFace;
  Color foreColor_ = colors::ButtonText;
  int borderStyle_ = 0;
  Font font_;
};

// Windowless picture. With Stretch off the control takes the picture's size (when the picture is set and
// when stretching is turned off); with it on the picture scales to the control.
class Image : public Control {
 public:
  Image(Container* parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::Image; }

  const Picture& picture() const { return picture_; }
  void setPicture(Picture p);
  bool stretch() const { return stretch_; }
  void setStretch(bool on);
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int s);
  // A picture laid over others as a mark only: the mouse falls to what lies under it, as with a shape.
  void setMouseThrough(bool on) { mouseThrough_ = on; }
  bool takesMouse() const override { return !mouseThrough_; }
  // A picture given a window of its own paints and takes the mouse among the windowed controls, in its
  // z-order, as a picture held in a window would: it can stand over a picture box.
  void setOwnWindow(bool on);
  bool windowed() const override { return ownWindow_; }

 private:
  Picture picture_;
  bool mouseThrough_ = false;
  bool ownWindow_ = false;
  bool stretch_ = false;
  int borderStyle_ = 0;
};

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
enum class LineStyle { Transparent = 0, Solid = 1, Dash = 2, Dot = 3, DashDot = 4, DashDotDot = 5, InsideSolid = 6 };
enum class FillStyle { Solid = 0, Transparent = 1, Horizontal = 2, Vertical = 3, UpwardDiagonal = 4,
                       DownwardDiagonal = 5, Cross = 6, DiagonalCross = 7 };

// Windowless figure; never takes the mouse (it falls to what lies under it).
class Shape : public Control {
 public:
  Shape(Container* parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::Shape; }
  bool takesMouse() const override { return false; }

  ShapeKind shape() const { return shape_; }
  void setShape(ShapeKind k);
  bool opaque() const { return opaque_; }  // BackStyle 1
  void setOpaque(bool on);
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  FillStyle fillStyle() const { return fillStyle_; }
  void setFillStyle(FillStyle s);
  Color fillColor() const { return fillColor_; }
  void setFillColor(Color c);
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color c);
  LineStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(LineStyle s);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int w);
  // A shape given a window of its own paints among the windowed controls, in its z-order: it can stand
  // over a picture box.
  void setOwnWindow(bool on);
  bool windowed() const override { return ownWindow_; }

 private:
  bool ownWindow_ = false;
  ShapeKind shape_ = ShapeKind::Rectangle;
  bool opaque_ = false;
  Color backColor_ = colors::WindowBackground;
  FillStyle fillStyle_ = FillStyle::Transparent;
  Color fillColor_ = colors::Black;
  Color borderColor_ = colors::WindowText;
  LineStyle borderStyle_ = LineStyle::Solid;
  int borderWidth_ = 1;
};

// Windowless line between two points of its container; never takes the mouse.
class Line : public Control {
 public:
  Line(Container* parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::Line; }
  bool takesMouse() const override { return false; }

  double x1() const { return x1_; }
  double y1() const { return y1_; }
  double x2() const { return x2_; }
  double y2() const { return y2_; }
  void setX1(double v);
  void setY1(double v);
  void setX2(double v);
  void setY2(double v);
  void setPoints(double x1, double y1, double x2, double y2);
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color c);
  LineStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(LineStyle s);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int w);
  void rescale(double fx, double fy) override;

 private:
  void syncBounds();
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Color borderColor_ = colors::WindowText;
  LineStyle borderStyle_ = LineStyle::Solid;
  int borderWidth_ = 1;
};

// What a picture box keeps painted on itself until Cls (its persistent drawing surface).
struct DrawOp {
  Picture picture;
  RectF dest;                 // in the box's scale units
  std::optional<RectF> src;   // in picture pixels; whole picture when empty
  std::optional<Color> fill;  // a filled rectangle instead of a picture
};

// Windowed container with a picture, a background and a drawing surface; clips its children.
class PictureBox : public Container {
 public:
  PictureBox(Container* parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::PictureBox; }
  bool windowed() const override { return true; }
  bool focusable() const override { return true; }

  const Picture& picture() const { return picture_; }
  void setPicture(Picture p);
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int s);
  bool autoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(bool on) { autoRedraw_ = on; }

  // Paints a picture, scaled to width x height (in the box's scale units); negative or zero sizes take the
  // picture's own size.
  void paintPicture(const Picture& p, double x, double y, double width = 0, double height = 0);
  void paintPicture(const Picture& p, double x, double y, double width, double height, double srcX, double srcY,
                    double srcWidth, double srcHeight);
  // Repeats the picture over the whole surface at its own size (the tiled backdrop).
  void tile(const Picture& p);
  void fillRect(double x, double y, double width, double height, Color c);
  void cls();
  const std::vector<DrawOp>& drawing() const { return drawing_; }

  RectF clientRectPx() const override;

 private:
  Picture picture_;
  Color backColor_ = colors::ButtonFace;
  bool autoSize_ = false;
  int borderStyle_ = 1;
  bool autoRedraw_ = false;
  std::vector<DrawOp> drawing_;
};

// Windowed container with its caption on the border; its children use its container's scale.
class Frame : public Container {
 public:
  Frame(Container* parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::Frame; }
  bool windowed() const override { return true; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color c);
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int s);
  const Font& font() const { return font_; }
  void setFont(const Font& f);
  void setFontSize(double s);
  void setFontBold(bool b);

  double pixelsPerUnitX() const override;
  double pixelsPerUnitY() const override;

 private:
  std::string caption_;
  Color backColor_ = colors::ButtonFace;
  Color foreColor_ = colors::ButtonText;
  int borderStyle_ = 1;
  Font font_;
};

}  // namespace forms
