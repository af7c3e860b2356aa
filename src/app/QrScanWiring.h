// The QR scan joined to its camera and decoder: on the first scan they are made from the scanner's
// module, loaded then (a start that never scans never loads it), or the camera from the maker given.
#pragma once

#include "qr/FrameSource.h"

#include <functional>
#include <memory>

class TFormDom;

using FrameSourceMaker = std::function<std::unique_ptr<FrameSource>()>;

// Unset, makeFrames leaves the camera to the module.
void WireQrScanner(TFormDom &window, FrameSourceMaker makeFrames = {});
