// The test camera as a GStreamer plugin: its device provider and its picture source.
#include "CameraProvider.h"
#include "PictureSource.h"

namespace {

gboolean registerFeatures(GstPlugin *plugin)
{
    return gst_element_register(plugin, "testcamerasrc", GST_RANK_NONE, TEST_CAMERA_TYPE_PICTURE_SOURCE) &&
           gst_device_provider_register(plugin, "testcameraprovider", GST_RANK_PRIMARY,
                                        TEST_CAMERA_TYPE_PROVIDER);
}

} // namespace

GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, testcamera,
                  "A camera showing PNG pictures, for tests", registerFeatures, "1.0", "Proprietary",
                  "Veltro Quizmark CLIENT tests", "veltclient")
