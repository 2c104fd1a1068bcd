#include "app/pictures.h"

#include <QFile>
#include <QSvgRenderer>
#include <array>

// The pictures are compiled into the app library; registering them by name
// keeps the linker from dropping them. Outside any namespace, as Qt needs.
static void RegisterPictureResources() {
  Q_INIT_RESOURCE(pictures);
}

namespace app {
namespace {

std::array<PictureData, PictureCount> cache;

QString ResourcePath(Picture picture) {
  return QStringLiteral(":/pictures/%1").arg(static_cast<int>(picture));
}

}  // namespace

PictureData LoadPicture(Picture picture) {
  static const bool registered = (RegisterPictureResources(), true);
  Q_UNUSED(registered);
  PictureData& slot = cache[static_cast<int>(picture) - FirstPictureNumber];
  const QString path = ResourcePath(picture);
  if (!slot && QFile::exists(path)) {
    auto loaded = std::make_shared<QSvgRenderer>(path);
    if (loaded->isValid()) slot = std::move(loaded);
  }
  return slot;
}

void ReleasePictures() {
  for (PictureData& slot : cache)
    slot.reset();
}

}  // namespace app
