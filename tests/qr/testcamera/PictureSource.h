// testcamerasrc: a live source of PNG pictures, a few a second, read anew for every frame so that a
// test can change what the camera sees. When the pictures are gone it fails as an unplugged camera
// does: an error on the bus and no further frame.
#pragma once

#include <gst/base/gstpushsrc.h>

G_BEGIN_DECLS

#define TEST_CAMERA_TYPE_PICTURE_SOURCE (test_camera_picture_source_get_type())
G_DECLARE_FINAL_TYPE(TestCameraPictureSource, test_camera_picture_source, TEST_CAMERA, PICTURE_SOURCE,
                     GstPushSrc)

G_END_DECLS

constexpr int TestCameraFramesPerSecond = 4;
