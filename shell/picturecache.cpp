#include "shell/picturecache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstring>
#include <memory>
#include <optional>

namespace shell {
namespace {

// Layout: Head, the stamp (what drew the picture), zeros to a 64-byte
// boundary, then the rows of pixels, width * 4 bytes each. Written and read
// on one machine, so in its byte order.
constexpr char kMagic[8] = {'Q', 'L', 'P', 'I', 'C', 'C', '0', '1'};
struct Head {
  char magic[8];
  quint32 stampSize;
  quint32 width, height;
  quint32 format;  // QImage::Format
};
static_assert(sizeof(Head) == 24);
constexpr int kLargest = 1 << 14;

qint64 pixelsAt(quint32 stampSize) { return (qint64(sizeof(Head)) + stampSize + 63) / 64 * 64; }

// Everything a picture's pixels depend on besides its name: this build of
// the program and the fonts fontconfig finds. Those are told, as fontconfig
// tells whether its own caches hold, by the times of the folders it reads
// (a font or a setting added, removed or replaced changes its folder's).
QByteArray stampNow() {
  static const QByteArray stamp = [] {
    QCryptographicHash fonts(QCryptographicHash::Sha1);
    QStringList dirs{QStringLiteral("/etc/fonts"), QDir::homePath() + QStringLiteral("/.fonts"),
                     QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/fontconfig")};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
      dirs << data + QStringLiteral("/fonts");
    const auto add = [&fonts](const QFileInfo& dir) {
      fonts.addData(
          QStringLiteral("%1 %2\n").arg(dir.filePath()).arg(dir.lastModified().toMSecsSinceEpoch()).toUtf8());
    };
    for (const QString& dir : dirs) {
      if (!QFileInfo(dir).isDir()) continue;
      add(QFileInfo(dir));
      QDirIterator it(dir, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
      while (it.hasNext()) add(it.nextFileInfo());
    }
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return QStringLiteral("program %1 %2 %3\nfonts %4\n")
        .arg(program.filePath())
        .arg(program.size())
        .arg(program.lastModified().toMSecsSinceEpoch())
        .arg(QString::fromLatin1(fonts.result().toHex()))
        .toUtf8();
  }();
  return stamp;
}

QString& cacheDirOverride() {
  static QString dir;
  return dir;
}

// The head of the picture in `file`, if the file is whole and this program
// drew it under these fonts.
std::optional<Head> openPicture(QFile& file, const QByteArray& stamp) {
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
  Head head;
  if (file.read(reinterpret_cast<char*>(&head), sizeof head) != qint64(sizeof head) ||
      std::memcmp(head.magic, kMagic, sizeof kMagic) != 0 || head.stampSize != quint32(stamp.size()) ||
      file.read(head.stampSize) != stamp)
    return {};
  const auto format = QImage::Format(head.format);
  if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) || head.width == 0 ||
      head.height == 0 || head.width > kLargest || head.height > kLargest ||
      file.size() != pixelsAt(head.stampSize) + qint64(head.width) * 4 * head.height)
    return {};
  return head;
}

// The file's picture, over its mapped pages.
QImage readPicture(const QString& path, const QByteArray& stamp) {
  auto file = std::make_unique<QFile>(path);
  const std::optional<Head> head = openPicture(*file, stamp);
  if (!head) return {};
  const qint64 at = pixelsAt(head->stampSize);
  const uchar* pixels = file->map(at, file->size() - at);
  if (!pixels) return {};
  // The mapping lives as long as the image's last copy; a write would copy
  // the pixels first.
  QFile* owner = file.release();
  return QImage(pixels, int(head->width), int(head->height), qsizetype(head->width) * 4,
                QImage::Format(head->format), [](void* f) { delete static_cast<QFile*>(f); }, owner);
}

// Kept for the next start; a cache that cannot be written is left alone.
void writePicture(const QString& path, const QByteArray& stamp, const QImage& picture) {
  const QImage img = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                       : QImage::Format_RGB32);
  if (img.isNull() || img.width() > kLargest || img.height() > kLargest) return;
  if (!QDir().mkpath(QFileInfo(path).path())) return;
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  Head head{};
  std::memcpy(head.magic, kMagic, sizeof kMagic);
  head.stampSize = quint32(stamp.size());
  head.width = quint32(img.width());
  head.height = quint32(img.height());
  head.format = quint32(img.format());
  f.write(reinterpret_cast<const char*>(&head), sizeof head);
  f.write(stamp);
  f.write(QByteArray(int(pixelsAt(head.stampSize) - f.pos()), '\0'));
  for (int y = 0; y < img.height(); ++y) f.write(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 4);
  f.commit();
}

}  // namespace

QString pictureCacheDir() {
  if (!cacheDirOverride().isEmpty()) return cacheDirOverride();
  return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures");
}

void setPictureCacheDir(const QString& dir) { cacheDirOverride() = dir; }

QString pictureCacheFile(const QByteArray& name) {
  // The name as a file name: its words joined by dashes.
  return pictureCacheDir() + QLatin1Char('/') + QString::fromUtf8(name).replace(QLatin1Char(' '), QLatin1Char('-')) +
         QStringLiteral(".pixels");
}

bool copyCachedPicture(const QByteArray& name, const QRect& part, QImage& into, const QPoint& at) {
  // A shared image would be copied on the first write, away from whoever
  // shares it.
  if (!into.isDetached()) return false;
  QFile file(pictureCacheFile(name));
  const std::optional<Head> head = openPicture(file, stampNow());
  if (!head) return false;
  // An opaque picture's pixels read the same in a format with alpha.
  const auto format = QImage::Format(head->format);
  const bool sameBytes = format == into.format() ||
                         (format == QImage::Format_RGB32 && (into.format() == QImage::Format_ARGB32 ||
                                                             into.format() == QImage::Format_ARGB32_Premultiplied));
  if (!sameBytes || !QRect(0, 0, int(head->width), int(head->height)).contains(part) ||
      !into.rect().contains(QRect(at, part.size())))
    return false;
  const qint64 first = pixelsAt(head->stampSize), stride = qint64(head->width) * 4, row = qint64(part.width()) * 4;
  // Rows that follow one another in the file and the image come in one read.
  const bool whole = row == stride && into.bytesPerLine() == stride;
  for (int y = 0; y < part.height(); y += whole ? part.height() : 1) {
    const qint64 length = whole ? row * part.height() : row;
    if (!file.seek(first + (part.top() + y) * stride + qint64(part.left()) * 4) ||
        file.read(reinterpret_cast<char*>(into.scanLine(at.y() + y) + qsizetype(at.x()) * 4), length) != length)
      return false;
  }
  return true;
}

QImage cachedPicture(const QByteArray& name, const std::function<QImage()>& draw) {
  const QString path = pictureCacheFile(name);
  QImage img = readPicture(path, stampNow());
  if (!img.isNull()) return img;
  img = draw();
  writePicture(path, stampNow(), img);
  return img;
}

}  // namespace shell
