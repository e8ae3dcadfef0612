#pragma once
// Pictures drawn once for the student's screen and kept in the user's cache
// (QStandardPaths::CacheLocation), one file a picture: raw pixels after a
// header that names what drew them. A later start reads the file into the
// window's buffer or maps it and paints from it, where drawing would first
// load the fonts. A file is used only if
// this build of the program drew it under the fonts installed now; a stale,
// foreign or damaged one is drawn afresh and replaced, and where the cache
// cannot be written every start draws.
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

namespace shell {

// The picture `name` (one name for each picture and size in pixels) from the
// cache, or drawn by `draw` and kept there. A cached one shows the file's
// pages, mapped while the image lives: hold it no longer than a paint.
QImage cachedPicture(const QByteArray& name, const std::function<QImage()>& draw);
// Copies `part` of the cached picture `name` into `into` at `at`, read
// straight from the file, its pages never mapped, if the cache holds the
// picture in into's format (or opaque, into one with alpha); false where it
// does not (what was copied then is to be painted over).
bool copyCachedPicture(const QByteArray& name, const QRect& part, QImage& into, const QPoint& at);
// The folder the pictures are kept in; tests point it elsewhere.
QString pictureCacheDir();
void setPictureCacheDir(const QString& dir);
// The file of a picture (tests damage it).
QString pictureCacheFile(const QByteArray& name);

}  // namespace shell
