#pragma once
// The drawings of problem 17: a face before and after the map, each on its
// own picture box with the axes in a square world -2000..2000, y up.
#include "platform/picturebox.h"
#include "chapter3/paper/problems16to17.h"

namespace ch3 {

// Clears the box and draws the face f (curves in drawing units, the single
// points and segments in figure units) over the axes.
void drawFace(vb::PictureBox& box, const t17::Face& f);

// PictureCh3T171: the face before the map.
void SetPictureCh3T171(vb::PictureBox& box);
// PictureCh3T172: the face after the map m.
void SetPictureCh3T172(vb::PictureBox& box, const t17::Mat2& m);

}  // namespace ch3
