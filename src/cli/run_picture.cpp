/*
 * Renders a finished run's drawing as a PNG file. The view is resized and fitted to the extents,
 * the scene is redrawn onto an RGB32 QImage, and the encoded bytes are then written atomically.
 */
#include "cli/run_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cerrno>
#include <string_view>

#include "base/atomic_file.h"
#include "base/messages.h"
#include "base/posix_file.h"
#include "gui/sim/qimage_canvas.h"
#include "sim/zoom.h"

namespace osmet::cli {
namespace {

QByteArray PngBytes(const QImage& image, const std::string& path) {
  QByteArray bytes;
  // The image is encoded into memory, and the file is written only afterwards, in one atomic step.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) RaiseFileError(MsgId::FileWriteFailed, path, MsgId::FileWriteFailed);
  return bytes;
}

}  // namespace

void WritePathPicture(const std::string& path, int width, int height, DrawingScene& scene, Ui& ui) {
  scene.View.AreaWidth = width;
  scene.View.AreaHeight = height;
  Fit(scene.View, scene.Extents, ui);

  QImage image(width, height, QImage::Format_RGB32);
  // A null image means the pixel buffer could not be allocated, so the error is raised with
  // ENOMEM.
  if (image.isNull()) RaiseFileError(MsgId::FileWriteFailed, path, ENOMEM);
  ReplayOutcome outcome;
  {
    QImageCanvas canvas(image);
    outcome = Redraw(canvas, scene);
  }
  ReportReplayWarning(ui, outcome);
  const QByteArray bytes = PngBytes(image, path);
  WriteFileAtomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace osmet::cli
