#pragma once
// The fixed texts of a sheet (statement words, headings, formulas) as they
// are drawn on the design screen, kept in the picture store.
//
// A look is the widget's own painting over white, at its size hint, with the
// white left transparent and its baseline as the image's offset().y(). The build draws the looks of the
// sheets (sheetLooks()) with the widgets' own paint code; a widget later finds
// its look by a name made of everything that shapes it (kind, text, font,
// colour, resolution), and then measures and paints without opening a font.
// On any other screen, pixel ratio, font or text nothing is found and the
// widget draws itself. Over the sheet's white a look gives the drawing's own
// pixels (text drawn straight onto an opaque page is blended differently from
// text drawn onto a transparent layer, so the ink is kept as it is over white).
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStyleOptionButton>
#include <functional>
#include <memory>
#include <vector>

#include "answers/answer.h"
#include "platform/controls.h"
#include "shell/pictures.h"

class QScreen;
class QWidget;

namespace shell {

class Sheet;

// One widget's lookup, remembered while what it looks up stays the same.
class StoredLook {
 public:
  // The look of `w` showing `text` in `color`, or nullptr.
  const QImage* find(const QWidget* w, const QByteArray& kind, const QString& text, const QColor& color) const;

 private:
  mutable bool looked_ = false;
  mutable int generation_ = 0;
  mutable const QScreen* screen_ = nullptr;
  mutable QByteArray kind_;
  mutable QString text_;
  mutable QFont font_;
  mutable QColor color_;
  mutable QImage image_;
};

// The name a look of `w` is stored under.
QByteArray lookName(const QWidget* w, const QByteArray& kind, const QString& text, const QColor& color);

// Paints `look` over the widget, which must stand on white; false (nothing
// painted) where it does not.
bool paintLook(QWidget* w, const QImage& look);

// The header band of a test window, or its cover when given a title, painted
// at the box's size: on the design screen straight from the stored pictures,
// elsewhere drawn once for each size.
class PaintedBox : public vb::Frame {
 public:
  explicit PaintedBox(QWidget* parent, QString coverTitle = QString());

 protected:
  void paintEvent(QPaintEvent*) override;
  // A cover, once hidden, gives its picture's pages back: the first paper
  // takes its place for the rest of the window's life.
  void hideEvent(QHideEvent*) override;

 private:
  QString title_;
  QSize size_;
  CoverPicture picture_;
};

// A caption of a header band. On the design screen it paints its stored
// look: the band's pixels under it with the caption drawn over them, found
// only where it stands on a band of the same size, as it was drawn. The
// store holds the fixed captions and every total a paper can score.
class BandLabel : public vb::Label {
 public:
  using vb::Label::Label;

  QByteArray lookName() const;
  // The band under the label with the label's own painting over it.
  QImage drawLook();
  bool lookFromStore() const { return look() != nullptr; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  const QImage* look() const;
  QColor ink() const;
  QByteArray kind() const;
  StoredLook look_;
};

// A button that paints a stored look in the states a student finds it in,
// untouched by the mouse: enabled or not, its window active or not, the
// keyboard used or not (and, for some, with the focus). In any other state
// the style draws it.
class LookButton : public vb::CommandButton {
 public:
  using vb::CommandButton::CommandButton;

  struct Variant {
    bool enabled, active, keyboardFocusChange;
    bool focused = false;  // with the focus and its mark
  };
  // Each of those states, unfocused (drawn in this order).
  static std::vector<Variant> variants();

 protected:
  // The style's option now, or in the state being drawn (drawAs()).
  QStyleOptionButton option() const;
  // Everything of the option the style draws from, and the style itself: a
  // state no look is kept for gives a name the store does not hold.
  QByteArray kind(const QStyleOptionButton& o) const;
  // Paints as the style does, in the state being drawn.
  void paintLive(QPaintEvent* e);
  // Sets the state the look being drawn shows (nullptr: the real one).
  void drawAs(const Variant* v) { drawing_ = v; }
  bool drawing() const { return drawing_ != nullptr; }

 private:
  const Variant* drawing_ = nullptr;
};

// A sheet's "解　答" button: its look is its painting over the sheet's white,
// instead of laying out its caption and bevel again.
class SheetButton : public LookButton {
  Q_OBJECT
 public:
  using LookButton::LookButton;

  bool lookFromStore();
  // Its looks in those states, drawn now by the style as it paints them.
  std::vector<StoredPicture> drawLooks();

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  const QImage* look(const QStyleOptionButton& o) const;
  StoredLook look_;
};

// The header band's buttons (generate, submit, report). They overlap by a
// pixel, so a look is of the row: the band under them with each button
// painted over it in turn, for every state of the row (any of them enabled,
// one of those with the focus or none), and each button paints its own part
// of it. While any of them is in a state no look is kept for (hovered,
// pressed), all of them are drawn by the style.
class BandButton : public LookButton {
  Q_OBJECT
 public:
  using LookButton::LookButton;

  // Makes `row` (in the order they were made, which is the order they are
  // painted in) one row.
  static void makeRow(const std::vector<BandButton*>& row);
  bool lookFromStore() const;
  // The row's looks in every state, drawn now over the band by the style.
  std::vector<StoredPicture> drawRowLooks();

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QRect rowRect() const;
  QByteArray rowKind() const;
  const QImage* look() const;
  std::shared_ptr<const std::vector<BandButton*>> row_;
  StoredLook look_;
};

// The looks of the sheet's fixed texts, drawn now by their widgets.
std::vector<StoredPicture> sheetLooks(const Sheet& sheet);
// The looks of the texts that papers write into the sheet's labels and that
// recur (statement variants, small numbers), drawn now by those labels: of
// papers drawn by `sample` from seeds of the store's own, every text that
// one in a hundred shows in one label. The sheet must be built whole.
std::vector<StoredPicture> writtenLooks(Sheet& sheet, const std::function<std::unique_ptr<ans::Captions>()>& sample);

// The name the height of a problem frame that `form` builds later is kept
// under, for a sheet in `font` at its resolution; and the sheet's heights as
// the store keeps them, each a one-pixel record whose offset is the height.
QByteArray sheetHeightName(const QWidget* sheet, const QString& form, const QString& frame, const QFont& font);
std::vector<StoredPicture> sheetHeights(Sheet& sheet, const QString& form);
// The stored height, in pixels, or -1: none kept, another pixel ratio, or
// the looks turned off (every problem is then built at once).
int storedSheetHeight(const QWidget* sheet, const QString& form, const QString& frame, const QFont& font);
// The looks of its "解　答" buttons.
std::vector<StoredPicture> buttonLooks(const Sheet& sheet);

// Off: every text is measured and drawn with its font (the build's drawing
// and the tests' comparisons).
void useStoredLooks(bool on);
// Off while it lives, for drawing the looks anew.
class StoredLooksOff {
 public:
  StoredLooksOff();
  ~StoredLooksOff();
  StoredLooksOff(const StoredLooksOff&) = delete;
  StoredLooksOff& operator=(const StoredLooksOff&) = delete;

 private:
  bool was_;
};

}  // namespace shell
