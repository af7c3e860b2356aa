// A camera frame's pixels as ZXing-cpp reads them, and the frame halved with averaging.
#pragma once

#include <QImage>

#include <ZXing/ImageView.h>

// A view of the frame's pixels in a layout ZXing-cpp reads as it is; a frame of any other layout is
// converted once into `converted`, which the view then shows (it must outlive the view).
ZXing::ImageView ReadableView(const QImage &frame, QImage &converted);

// The luminance of the pixels viewed, halved in both directions: each pixel is the mean of a 2 × 2
// block (an odd last row or column is left out).
QImage HalvedLuminance(const ZXing::ImageView &view);
