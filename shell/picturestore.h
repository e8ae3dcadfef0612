#pragma once
// The picture store: pictures drawn at build time into one file beside the
// binaries, quilora-pictures.dat, and mapped by the program at first use.
// Raw, because decoding a window-sized PNG costs more than drawing it;
// mapped, so a picture is painted straight from the page cache with no copy;
// one file beside the binaries rather than data compiled in, so the many
// executables linking the shell do not each carry megabytes, and nothing
// relinks when a picture changes. Without the file, or for a picture it
// lacks, the windows draw as before.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace shell {

struct StoredPicture {
  QByteArray name;
  QImage image;  // its offset() is kept too
};

// Writes the store (the build's picture tool does).
bool writePictureStore(const QString& path, const std::vector<StoredPicture>& pictures);
// The stored picture of that name (a null image when there is none), or its
// first `rows` rows only, over the store's bytes; and whether an image shows
// the store's own bytes.
QImage storedPicture(const QByteArray& name, int rows = -1);
bool fromStore(const QImage& image);
// Gives back the memory pages that only this image of the store lies on: a
// picture no longer shown. They stay in the system's file cache, and the
// image still reads the same bytes if it is painted again.
void releasePages(const QImage& image);

}  // namespace shell
