/*
 * Offers a camera device to GStreamer for as long as the configured location exists. Starting the
 * provider checks once on the caller's thread and then from a polling thread, adding or removing
 * the device at each change; a mutex and a stop flag in the shared watch end that thread. Without
 * a start, a probe makes a one-off list. Each device keeps its own copy of the settings, from
 * which it later builds a bin that loads, decodes, converts and scales the pictures.
 */
#include "CameraProvider.h"

#include "CameraPictures.h"
#include "PictureSource.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace {

// What the environment points the camera at, read when the camera is looked for.
struct CameraSetting {
    std::string location;
    std::string frameCountFile;
};

CameraSetting settingFromEnvironment()
{
    const char *location = g_getenv("VQ_TEST_CAMERA");
    const char *frameCountFile = g_getenv("VQ_TEST_CAMERA_FRAMES");
    return {location ? location : "", frameCountFile ? frameCountFile : ""};
}

// Watches the pictures from a thread of its own and adds or withdraws the device as they come and go.
struct PresenceWatch {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    // The watch's own reference to the device now listed, null while there is none; testing it
    // keeps a device from being added twice.
    GstDevice *listed = nullptr;
};

constexpr auto PresencePollInterval = std::chrono::milliseconds(50);

constexpr int FrameWidth = 1280;
constexpr int FrameHeight = 720;

} // namespace

struct _TestCameraDevice {
    GstDevice parent;
    // GObject zeroes instance memory and runs no C++ constructors, so the C++ members sit behind a
    // pointer that init allocates and finalize deletes.
    CameraSetting *setting;
};

struct _TestCameraProvider {
    GstDeviceProvider parent;
    PresenceWatch *watch;
};

G_DEFINE_TYPE(TestCameraDevice, test_camera_device, GST_TYPE_DEVICE)
G_DEFINE_TYPE(TestCameraProvider, test_camera_provider, GST_TYPE_DEVICE_PROVIDER)

namespace {

GstElement *makeElement(const gchar *factory, GstElement *bin)
{
    GstElement *element = gst_element_factory_make(factory, nullptr);
    if (element)
        gst_bin_add(GST_BIN(bin), element);
    return element;
}

GstCaps *frameSizeCaps()
{
    return gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, FrameWidth, "height", G_TYPE_INT,
                               FrameHeight, "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr);
}

// The one mode the camera offers, in a webcam's pixel format.
GstCaps *cameraModeCaps()
{
    GstCaps *caps = frameSizeCaps();
    gst_caps_set_simple(caps, "format", G_TYPE_STRING, "YUY2", "framerate", GST_TYPE_FRACTION,
                        TestCameraFramesPerSecond, 1, nullptr);
    return caps;
}

// The pictures decoded and brought to the camera's one frame size, behind one source pad.
GstElement *createElement(GstDevice *device, const gchar *name)
{
    const CameraSetting &setting = *TEST_CAMERA_DEVICE(device)->setting;
    GstElement *bin = gst_bin_new(name);
    GstElement *pictures = makeElement("testcamerasrc", bin);
    GstElement *decode = makeElement("pngdec", bin);
    GstElement *convert = makeElement("videoconvert", bin);
    GstElement *scale = makeElement("videoscale", bin);
    GstElement *size = makeElement("capsfilter", bin);
    if (!pictures || !decode || !convert || !scale || !size) {
        // Elements already made belong to the bin, so dropping it frees them too; sinking first
        // turns its floating reference into one that can be released.
        gst_object_unref(gst_object_ref_sink(bin));
        return nullptr;
    }
    g_object_set(pictures, "location", setting.location.c_str(), nullptr);
    if (!setting.frameCountFile.empty())
        g_object_set(pictures, "frame-count-file", setting.frameCountFile.c_str(), nullptr);
    GstCaps *frameSize = frameSizeCaps();
    g_object_set(size, "caps", frameSize, nullptr);
    gst_caps_unref(frameSize);
    gst_element_link_many(pictures, decode, convert, scale, size, nullptr);
    GstPad *output = gst_element_get_static_pad(size, "src");
    gst_element_add_pad(bin, gst_ghost_pad_new("src", output));
    gst_object_unref(output);
    return bin;
}

GstDevice *newDevice(const CameraSetting &setting)
{
    GstCaps *caps = cameraModeCaps();
    // The properties a camera's device carries, where Qt Multimedia looks for them.
    GstStructure *properties =
        gst_structure_new("testcamera", "device.path", G_TYPE_STRING, setting.location.c_str(), nullptr);
    auto *device = TEST_CAMERA_DEVICE(g_object_new(TEST_CAMERA_TYPE_DEVICE, "display-name", "Test camera",
                                                   "device-class", "Video/Source", "caps", caps, "properties",
                                                   properties, nullptr));
    gst_caps_unref(caps);
    gst_structure_free(properties);
    *device->setting = setting;
    return GST_DEVICE(device);
}

void deviceFinalize(GObject *object)
{
    delete TEST_CAMERA_DEVICE(object)->setting;
    G_OBJECT_CLASS(test_camera_device_parent_class)->finalize(object);
}

GList *probe(GstDeviceProvider *)
{
    const CameraSetting setting = settingFromEnvironment();
    return CameraPluggedIn(setting.location) ? g_list_append(nullptr, newDevice(setting)) : nullptr;
}

void showPresence(GstDeviceProvider *provider, PresenceWatch &watch, const CameraSetting &setting)
{
    const bool pluggedIn = CameraPluggedIn(setting.location);
    if (pluggedIn && !watch.listed) {
        // The new device's floating reference is left for the provider to take when the device is
        // added; the one made here is the watch's own and keeps the pointer valid until it is
        // cleared.
        watch.listed = GST_DEVICE(gst_object_ref(newDevice(setting)));
        gst_device_provider_device_add(provider, watch.listed);
    } else if (!pluggedIn && watch.listed) {
        gst_device_provider_device_remove(provider, watch.listed);
        gst_clear_object(&watch.listed);
    }
}

gboolean start(GstDeviceProvider *provider)
{
    PresenceWatch &watch = *TEST_CAMERA_PROVIDER(provider)->watch;
    const CameraSetting setting = settingFromEnvironment();
    // stop leaves the flag set, and with it still set a restarted thread would end at once.
    watch.stopping = false;
    showPresence(provider, watch, setting);
    // The setting is copied because it is local to start. The thread does not keep the provider or
    // the watch alive, so stop must join it before they go.
    watch.thread = std::thread([provider, &watch, setting] {
        std::unique_lock lock(watch.mutex);
        // A timeout with the flag unset gives false and leads to another check; the lock is free
        // during the wait but held during the check.
        while (!watch.wake.wait_for(lock, PresencePollInterval, [&watch] { return watch.stopping; }))
            showPresence(provider, watch, setting);
    });
    return TRUE;
}

void stop(GstDeviceProvider *provider)
{
    PresenceWatch &watch = *TEST_CAMERA_PROVIDER(provider)->watch;
    {
        const std::lock_guard lock(watch.mutex);
        // Set under the mutex, the flag cannot change between the thread's test of it and its
        // wait, so the wake-up is not missed.
        watch.stopping = true;
    }
    watch.wake.notify_all();
    watch.thread.join();
    // With the thread joined, no lock is needed. The pointer must be null again, or the next start
    // would add no device.
    gst_clear_object(&watch.listed);
}

void providerFinalize(GObject *object)
{
    // stop must have run by now if the thread was started: destroying a std::thread that is still
    // joinable ends the process.
    delete TEST_CAMERA_PROVIDER(object)->watch;
    G_OBJECT_CLASS(test_camera_provider_parent_class)->finalize(object);
}

} // namespace

static void test_camera_device_class_init(TestCameraDeviceClass *klass)
{
    G_OBJECT_CLASS(klass)->finalize = deviceFinalize;
    GST_DEVICE_CLASS(klass)->create_element = createElement;
}

static void test_camera_device_init(TestCameraDevice *self)
{
    self->setting = new CameraSetting;
}

static void test_camera_provider_class_init(TestCameraProviderClass *klass)
{
    G_OBJECT_CLASS(klass)->finalize = providerFinalize;
    GstDeviceProviderClass *providerClass = GST_DEVICE_PROVIDER_CLASS(klass);
    // While started, the base class answers from its own list of devices and does not call probe.
    // It also counts starts, so start and stop alternate and one polling thread runs at a time.
    providerClass->probe = probe;
    providerClass->start = start;
    providerClass->stop = stop;
    gst_device_provider_class_set_static_metadata(providerClass, "Test camera", "Source/Video",
                                                  "A camera showing PNG pictures, for tests",
                                                  "Veltro Quizmark CLIENT developers");
}

static void test_camera_provider_init(TestCameraProvider *self)
{
    self->watch = new PresenceWatch;
}
