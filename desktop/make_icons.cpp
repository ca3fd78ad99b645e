// Writes the game's icon as the PNGs the desktop's icon theme takes:
// <folder>/<size>x<size>/apps/<name>.png for each size given.
// Usage: make_icons <folder> <name> <size>...
#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "art/app_icon.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: make_icons <folder> <name> <size>...\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 1) {
      std::fprintf(stderr, "make_icons: %s is no size\n", argv[i]);
      return 2;
    }
    const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    const QString file = QStringLiteral("%1/%2.png").arg(apps, name);
    if (!QDir().mkpath(apps) || !art::appIcon(size).save(file, "PNG")) {
      std::fprintf(stderr, "make_icons: could not write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
