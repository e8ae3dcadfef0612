#include "shell/picturestore.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace shell {
namespace {

// The store is one file of raw pixels beside the binaries, mapped at first
// use. Raw, because decoding a window-sized PNG costs more than drawing it;
// mapped, so a picture is painted straight from the page cache with no copy;
// one file beside the binaries rather than data compiled in, so the many
// executables linking the shell (program, driver, tests, benchmarks) do not
// each carry megabytes, and nothing relinks when a picture changes. Without
// the file, or for a size it lacks, the pictures are drawn as before.
//
// Layout: StoreHead, `count` StoreEntry sorted by name (looked up in place,
// so opening the store reads no more than its head), then the pixels: rows of
// premultiplied ARGB32 (opaque pictures are read as RGB32, the same bytes),
// each picture at a 64-byte boundary, in the order the build drew them.
// Built and read on the same machine, so in its byte order.
const char* const kStoreFile = "quilora-pictures.dat";  // as app/CMakeLists.txt names it
constexpr char kMagic[8] = {'Q', 'L', 'P', 'I', 'C', 'S', '0', '2'};
struct StoreHead {
  char magic[8];
  quint32 count;
  quint32 entrySize;
};
struct StoreEntry {
  char name[64];  // NUL-terminated UTF-8
  qint32 width, height;
  qint32 x, y;  // the image's offset()
  quint32 opaque;
  quint32 bytesPerLine;
  quint64 offset;
};
static_assert(sizeof(StoreHead) == 16 && sizeof(StoreEntry) == 96);

int compareName(const char* entryName, const QByteArray& name) {
  return std::strncmp(entryName, name.constData(), sizeof StoreEntry::name);
}

class Store {
 public:
  Store() {
    file_.setFileName(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kStoreFile)));
    if (!file_.open(QIODevice::ReadOnly)) return;
    const qint64 size = file_.size();
    if (size < qint64(sizeof(StoreHead))) return;
    const uchar* data = file_.map(0, size);
    if (!data) return;
    StoreHead head;
    std::memcpy(&head, data, sizeof head);
    if (std::memcmp(head.magic, kMagic, sizeof kMagic) != 0 || head.entrySize != sizeof(StoreEntry) ||
        head.count > quint64(size - qint64(sizeof head)) / sizeof(StoreEntry))
      return;
    data_ = data;
    size_ = size;
    count_ = head.count;
  }

  // The entry of that name, if the store holds a sound one.
  std::optional<StoreEntry> find(const QByteArray& name) const {
    if (name.size() >= qsizetype(sizeof StoreEntry::name)) return std::nullopt;
    quint32 lo = 0, hi = count_;
    while (lo < hi) {
      const quint32 mid = lo + (hi - lo) / 2;
      const char* entryName = reinterpret_cast<const char*>(entryAt(mid));
      const int c = compareName(entryName, name);
      if (c == 0) {
        StoreEntry e;
        std::memcpy(&e, entryAt(mid), sizeof e);
        if (!sound(e)) return std::nullopt;
        return e;
      }
      if (c < 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    return std::nullopt;
  }

  // The entry's first `rows` rows, over the mapped bytes (read-only: a
  // write would copy them first).
  QImage image(const StoreEntry& e, int rows) const {
    QImage img(data_ + e.offset, e.width, std::min<int>(rows, e.height), e.bytesPerLine,
               e.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.setOffset(QPoint(e.x, e.y));
    return img;
  }

  bool holds(const uchar* p) const { return data_ && p >= data_ && p < data_ + size_; }

 private:
  const uchar* entryAt(quint32 i) const { return data_ + sizeof(StoreHead) + i * sizeof(StoreEntry); }
  bool sound(const StoreEntry& e) const {
    return e.name[sizeof e.name - 1] == 0 && e.width > 0 && e.height > 0 && e.width <= 1 << 14 &&
           e.height <= 1 << 14 && e.bytesPerLine == quint32(e.width) * 4 && e.offset % 64 == 0 &&
           e.offset <= quint64(size_) && quint64(e.bytesPerLine) * e.height <= quint64(size_) - e.offset;
  }

  QFile file_;
  const uchar* data_ = nullptr;
  qint64 size_ = 0;
  quint32 count_ = 0;
};

const Store& store() {
  static const Store s;
  return s;
}

}  // namespace

bool writePictureStore(const QString& path, const std::vector<StoredPicture>& pictures) {
  StoreHead head{};
  std::memcpy(head.magic, kMagic, sizeof kMagic);
  head.count = static_cast<quint32>(pictures.size());
  head.entrySize = sizeof(StoreEntry);
  std::vector<StoreEntry> entries;
  std::vector<QImage> images;
  quint64 offset = sizeof head + pictures.size() * sizeof(StoreEntry);
  for (const StoredPicture& sp : pictures) {
    StoreEntry e{};
    if (sp.name.size() >= qsizetype(sizeof e.name) || sp.image.isNull()) return false;
    std::memcpy(e.name, sp.name.constData(), sp.name.size());
    const bool opaque = !sp.image.hasAlphaChannel();
    images.push_back(sp.image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied));
    e.width = sp.image.width();
    e.height = sp.image.height();
    e.x = sp.image.offset().x();
    e.y = sp.image.offset().y();
    e.opaque = opaque;
    e.bytesPerLine = quint32(e.width) * 4;
    offset = (offset + 63) / 64 * 64;
    e.offset = offset;
    offset += quint64(e.bytesPerLine) * e.height;
    entries.push_back(e);
  }
  std::vector<StoreEntry> table = entries;
  std::sort(table.begin(), table.end(),
            [](const StoreEntry& l, const StoreEntry& r) { return std::strncmp(l.name, r.name, sizeof l.name) < 0; });
  if (std::adjacent_find(table.begin(), table.end(), [](const StoreEntry& l, const StoreEntry& r) {
        return std::strncmp(l.name, r.name, sizeof l.name) == 0;
      }) != table.end())
    return false;  // one name, one picture
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(reinterpret_cast<const char*>(&head), sizeof head);
  f.write(reinterpret_cast<const char*>(table.data()), qint64(table.size() * sizeof(StoreEntry)));
  for (size_t i = 0; i < entries.size(); ++i) {
    f.write(QByteArray(int(entries[i].offset - f.pos()), '\0'));
    for (int y = 0; y < images[i].height(); ++y)
      f.write(reinterpret_cast<const char*>(images[i].constScanLine(y)), entries[i].bytesPerLine);
  }
  return f.commit();
}

QImage storedPicture(const QByteArray& name, int rows) {
  const std::optional<StoreEntry> e = store().find(name);
  return e ? store().image(*e, rows < 0 ? e->height : rows) : QImage();
}

bool fromStore(const QImage& image) { return !image.isNull() && store().holds(image.constBits()); }

void releasePages(const QImage& image) {
  if (!fromStore(image)) return;
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return;
  const auto begin = reinterpret_cast<std::uintptr_t>(image.constBits());
  const auto end = begin + std::uintptr_t(image.bytesPerLine()) * std::uintptr_t(image.height());
  // Whole pages only: the first and last may hold a neighbour too.
  const std::uintptr_t first = (begin + page - 1) / page * page, last = end / page * page;
  if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}  // namespace shell
