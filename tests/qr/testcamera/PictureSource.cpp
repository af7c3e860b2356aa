/*
 * Hands out PNG files, still encoded, as timed buffers of a live GStreamer source. For each frame
 * the base class calls create, which lists the pictures again, picks one, reads it, stamps it and
 * counts it; the base class then waits for the time getTimes gives before pushing. The frame
 * counter, reset at start, drives the choice of picture, the timestamp and the count file, so it
 * must go up only after the choice and the stamp. An empty list or a failed read posts an error
 * and ends the stream.
 */
#include "PictureSource.h"

#include "CameraPictures.h"

#include <string>

struct _TestCameraPictureSource {
    GstPushSrc parent;
    gchar *location;
    gchar *frameCountFile; // rewritten with the number of frames delivered, when set
    guint64 frames;
    GstClockTime firstFrameTime;
};

GST_DEBUG_CATEGORY_STATIC(testcamera_debug);
#define GST_CAT_DEFAULT testcamera_debug

G_DEFINE_TYPE_WITH_CODE(TestCameraPictureSource, test_camera_picture_source, GST_TYPE_PUSH_SRC,
                        GST_DEBUG_CATEGORY_INIT(testcamera_debug, "testcamera", 0, "Test camera"))

namespace {

enum Property { PropLocation = 1, PropFrameCountFile };

constexpr GstClockTime FramePeriod = GST_SECOND / TestCameraFramesPerSecond;

GstClockTime runningTimeNow(GstElement *element)
{
    GstClock *clock = gst_element_get_clock(element);
    if (!clock)
        return 0;
    const GstClockTime now = gst_clock_get_time(clock);
    gst_object_unref(clock);
    // Both times are unsigned, so a clock still behind the base time gives 0 instead of wrapping
    // to a huge value.
    const GstClockTime base = gst_element_get_base_time(element);
    return now > base ? now - base : 0;
}

// Frames follow one another a period apart from the moment the first is taken, as a camera's do.
void stamp(TestCameraPictureSource *self, GstBuffer *buffer)
{
    if (self->frames == 0)
        self->firstFrameTime = runningTimeNow(GST_ELEMENT(self));
    // Reckoned from the frame's index and not from the clock, so delays do not add up: with the
    // first frame at 2 s, the frame with index 3 gets 2 s + 3 * 250 ms = 2.75 s.
    GST_BUFFER_PTS(buffer) = self->firstFrameTime + self->frames * FramePeriod;
    GST_BUFFER_DURATION(buffer) = FramePeriod;
}

void countFrame(TestCameraPictureSource *self)
{
    ++self->frames;
    if (!self->frameCountFile)
        return;
    const std::string count = std::to_string(self->frames);
    // GLib writes a temporary file and renames it over the old one, so a reader finds a whole
    // number; a failed write is ignored and the stream goes on.
    g_file_set_contents(self->frameCountFile, count.c_str(), gssize(count.size()), nullptr);
}

// As an unplugged camera's source: an error on the bus, and the stream ends.
GstFlowReturn unplugged(TestCameraPictureSource *self, const gchar *detail)
{
    GST_ELEMENT_ERROR(self, RESOURCE, NOT_FOUND, ("The camera has been removed."), ("%s", detail));
    return GST_FLOW_ERROR;
}

GstFlowReturn create(GstPushSrc *push, GstBuffer **out)
{
    auto *self = TEST_CAMERA_PICTURE_SOURCE(push);
    const std::vector<std::string> pictures = CameraPictures(self->location ? self->location : "");
    if (pictures.empty())
        return unplugged(self, self->location);
    // The list is not empty here, so the index stays in range even when the folder has shrunk:
    // frame index 8 takes pictures[2] of three, or pictures[0] once only two are left.
    const std::string &picture = pictures[self->frames % pictures.size()];
    gchar *bytes = nullptr;
    gsize size = 0;
    GError *error = nullptr;
    // A picture deleted after the listing fails here and ends the stream as an empty list does. On
    // success the buffer takes over the bytes and frees them.
    if (!g_file_get_contents(picture.c_str(), &bytes, &size, &error)) {
        const GstFlowReturn result = unplugged(self, error->message);
        g_error_free(error);
        return result;
    }
    *out = gst_buffer_new_wrapped(bytes, size);
    stamp(self, *out);
    GST_LOG_OBJECT(self, "frame %" G_GUINT64_FORMAT ": %s", self->frames, picture.c_str());
    countFrame(self);
    return GST_FLOW_OK;
}

// A live source is held back until each frame's time.
void getTimes(GstBaseSrc *, GstBuffer *buffer, GstClockTime *start, GstClockTime *end)
{
    *start = GST_BUFFER_PTS(buffer);
    *end = *start + FramePeriod;
}

gboolean start(GstBaseSrc *base)
{
    // Also makes the next frame take a new starting time, so a restarted stream begins at the
    // first picture with fresh timestamps.
    TEST_CAMERA_PICTURE_SOURCE(base)->frames = 0;
    return TRUE;
}

// A frame reaches the sink a decoding later than its time: the sink is told to allow one period.
gboolean query(GstBaseSrc *base, GstQuery *query)
{
    if (GST_QUERY_TYPE(query) != GST_QUERY_LATENCY)
        return GST_BASE_SRC_CLASS(test_camera_picture_source_parent_class)->query(base, query);
    gst_query_set_latency(query, TRUE, FramePeriod, FramePeriod);
    return TRUE;
}

void setProperty(GObject *object, guint id, const GValue *value, GParamSpec *property)
{
    auto *self = TEST_CAMERA_PICTURE_SOURCE(object);
    gchar **field = id == PropLocation         ? &self->location
                    : id == PropFrameCountFile ? &self->frameCountFile
                                               : nullptr;
    if (!field) {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, property);
        return;
    }
    // The value stays the caller's, so a copy is kept; the old string is freed first, and g_free
    // accepts the null of a property not yet set.
    g_free(*field);
    *field = g_value_dup_string(value);
}

void getProperty(GObject *object, guint id, GValue *value, GParamSpec *property)
{
    auto *self = TEST_CAMERA_PICTURE_SOURCE(object);
    if (id == PropLocation)
        g_value_set_string(value, self->location);
    else if (id == PropFrameCountFile)
        g_value_set_string(value, self->frameCountFile);
    else
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, property);
}

void finalize(GObject *object)
{
    auto *self = TEST_CAMERA_PICTURE_SOURCE(object);
    g_free(self->location);
    g_free(self->frameCountFile);
    G_OBJECT_CLASS(test_camera_picture_source_parent_class)->finalize(object);
}

} // namespace

static void test_camera_picture_source_class_init(TestCameraPictureSourceClass *klass)
{
    GObjectClass *objectClass = G_OBJECT_CLASS(klass);
    objectClass->set_property = setProperty;
    objectClass->get_property = getProperty;
    objectClass->finalize = finalize;
    const auto flags = GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    g_object_class_install_property(
        objectClass, PropLocation,
        g_param_spec_string("location", "Location", "A PNG picture, or a folder of them", nullptr, flags));
    g_object_class_install_property(objectClass, PropFrameCountFile,
                                    g_param_spec_string("frame-count-file", "Frame count file",
                                                        "Rewritten with the number of frames delivered",
                                                        nullptr, flags));

    GstElementClass *elementClass = GST_ELEMENT_CLASS(klass);
    // The base class makes its pad from the template named "src", so one must exist; these fixed
    // caps leave a single format to negotiate.
    GstCaps *pictures = gst_caps_new_simple("image/png", "framerate", GST_TYPE_FRACTION,
                                            TestCameraFramesPerSecond, 1, nullptr);
    gst_element_class_add_pad_template(elementClass,
                                       gst_pad_template_new("src", GST_PAD_SRC, GST_PAD_ALWAYS, pictures));
    gst_caps_unref(pictures);
    gst_element_class_set_static_metadata(elementClass, "Test camera pictures", "Source/Video",
                                          "PNG pictures from a file or a folder, as a camera's frames",
                                          "Veltro Quizmark CLIENT developers");
    GST_BASE_SRC_CLASS(klass)->start = start;
    GST_BASE_SRC_CLASS(klass)->query = query;
    GST_BASE_SRC_CLASS(klass)->get_times = getTimes;
    GST_PUSH_SRC_CLASS(klass)->create = create;
}

static void test_camera_picture_source_init(TestCameraPictureSource *self)
{
    // Being live, the source produces nothing while paused, and the base class waits on the clock
    // for each buffer's time.
    gst_base_src_set_live(GST_BASE_SRC(self), TRUE);
    // The base class works in bytes by default; the timestamps need a segment in time.
    gst_base_src_set_format(GST_BASE_SRC(self), GST_FORMAT_TIME);
}
