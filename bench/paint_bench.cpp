// One frame of a busy 800 x 600 form (about 300 pictures, labels and shapes) painted into an image, as
// the screen paints it. The goal is a median of 2 ms or less.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "platform/qt/painter.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_platform.h"

namespace {

using namespace forms;

constexpr int Each = 100;

// A card-like picture drawn at whatever scale the screen asks, as the catalogue's pictures are.
Picture cardPicture(int i) {
  return std::make_shared<PictureData>(48, 64, "card", [i](int scale) {
    Bitmap b{48 * scale, 64 * scale, {}};
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) {
        const int px = x / scale, py = y / scale;
        bool edge = px < 2 || py < 2 || px >= 46 || py >= 62;
        b.pixels.push_back(edge ? 0xFF202020u : 0xFF000000u | static_cast<std::uint32_t>((i * 40 + px * 3) & 0xFF) << 16 |
                                                    static_cast<std::uint32_t>((py * 4) & 0xFF) << 8 | 0xC0u);
      }
    return b;
  });
}

class Table : public FormOf<Table> {
 public:
  Table() : FormOf("Table") {
    move(0, 0, 800 * 15, 600 * 15);
    setBackColor(rgb(0, 70, 20));
    for (int i = 0; i < Each; ++i) {
      const int x = (i % 10) * 80, y = (i / 10) * 60;
      auto& img = *images.emplace_back(std::make_unique<Image>(this, "Card", i));
      img.move(x * 15, y * 15, 40 * 15, 54 * 15);
      img.setStretch(i % 2 == 0);
      img.setPicture(cardPicture(i % 8));
      auto& shape = *shapes.emplace_back(std::make_unique<Shape>(this, "Spot", i));
      shape.move((x + 44) * 15, (y + 4) * 15, 30 * 15, 24 * 15);
      shape.setShape(static_cast<ShapeKind>(i % 6));
      shape.setFillStyle(i % 3 == 0 ? FillStyle::Solid : FillStyle::Transparent);
      shape.setFillColor(rgb(200, 40 + i, 40));
      auto& label = *labels.emplace_back(std::make_unique<Label>(this, "Name", i));
      label.move((x + 42) * 15, (y + 30) * 15, 36 * 15, 26 * 15);
      label.setTransparent(i % 2 == 1);
      label.setWordWrap(i % 4 == 0);
      label.setCaption(i % 4 == 0 ? "Ailier gauche" : "No " + std::to_string(i));
    }
  }
  std::vector<std::unique_ptr<Image>> images;
  std::vector<std::unique_ptr<Shape>> shapes;
  std::vector<std::unique_ptr<Label>> labels;
};

void BM_PaintBusyForm(benchmark::State& state) {
  platform::qt::ensureGuiApplication();
  Runtime rt;
  rt.setTextMeasurer(platform::qt::makeTextMeasurer());
  Table& table = Table::get();
  table.show();
  const double ratio = static_cast<double>(state.range(0));
  QImage frame(static_cast<int>(800 * ratio), static_cast<int>(600 * ratio), QImage::Format_ARGB32_Premultiplied);
  platform::qt::setModelDpi(frame);
  frame.setDevicePixelRatio(ratio);
  for (auto _ : state) {
    QPainter painter(&frame);
    platform::qt::paintForm(painter, table);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
  state.counters["controls"] = static_cast<double>(3 * Each);
}
BENCHMARK(BM_PaintBusyForm)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
