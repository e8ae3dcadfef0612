#pragma once
// The eight pictures of the geometry judgement (problem 18): each draws a
// figure and states a fact about determinants beside it. Pictures 2 and 6
// state a false one (the area of a triangle and the volume of a tetrahedron
// given as the whole |det|), the others a true one.
#include "platform/controls.h"

namespace ch1 {

constexpr int kJhtPictures = 8;

// Whether picture k (1..8) states a true fact.
bool jhtPictureTrue(int k);

// The statement picture k makes, as formula markup lines (for tests and for
// reading; the picture draws exactly these).
QStringList jhtStatement(int k);

// PictureJHT(k): draws picture k; k = 0 draws nothing.
class JhtPicture : public vb::Frame {
  Q_OBJECT
 public:
  JhtPicture(int k, QWidget* parent);
  int index() const { return k_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int k_;
};

}  // namespace ch1
