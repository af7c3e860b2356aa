// testcameraprovider: lists one video source, "Test camera", while the pictures named by
// VQ_TEST_CAMERA exist, and withdraws it when they are removed (put back, it is plugged in again).
// Its element shows those pictures as 1280x720 frames; VQ_TEST_CAMERA_FRAMES, when set, names a
// file rewritten with the number of frames delivered.
#pragma once

#include <gst/gst.h>

G_BEGIN_DECLS

#define TEST_CAMERA_TYPE_DEVICE (test_camera_device_get_type())
G_DECLARE_FINAL_TYPE(TestCameraDevice, test_camera_device, TEST_CAMERA, DEVICE, GstDevice)

#define TEST_CAMERA_TYPE_PROVIDER (test_camera_provider_get_type())
G_DECLARE_FINAL_TYPE(TestCameraProvider, test_camera_provider, TEST_CAMERA, PROVIDER, GstDeviceProvider)

G_END_DECLS
