#include "qr/CameraFrameSource.h"

#include <QCameraDevice>
#include <QPointer>
#include <QVideoFrame>

namespace {

// A camera that has sent no frame for this long is taken for gone: Qt may go on listing a camera
// that was unplugged, and reports no error for it. Cameras send several frames a second once they
// run, and their first within a few seconds.
constexpr auto SilenceLimit = std::chrono::seconds(8);

QCameraDevice chosenCamera()
{
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    for (const QCameraDevice &camera : cameras)
        if (camera.position() == QCameraDevice::BackFace)
            return camera;
    return cameras.isEmpty() ? QCameraDevice() : cameras.first();
}

} // namespace

CameraFrameSource::CameraFrameSource(QObject *parent) : FrameSource(parent)
{
    // The sink may be fed on the camera's thread: the frame reaches this object's thread queued.
    connect(&m_sink, &QVideoSink::videoFrameChanged, this, &CameraFrameSource::takeFrame);
    // An unplugged camera only stops sending frames: its leaving the list is what tells.
    connect(&m_devices, &QMediaDevices::videoInputsChanged, this, &CameraFrameSource::failUnlessListed);
    m_silence.setSingleShot(true);
    m_silence.setInterval(SilenceLimit);
    connect(&m_silence, &QTimer::timeout, this, &CameraFrameSource::fail);
}

CameraFrameSource::~CameraFrameSource()
{
    stop();
}

bool CameraFrameSource::start()
{
    const QCameraDevice device = chosenCamera();
    if (device.isNull())
        return false;
    stop();
    m_session = std::make_unique<QMediaCaptureSession>();
    m_camera = std::make_unique<QCamera>(device);
    // The sink first: one joining a session that already streams may fail its first frame and stop
    // the stream.
    m_session->setVideoSink(&m_sink);
    m_session->setCamera(m_camera.get());
    // Queued: stop() deletes the camera, which must not happen inside its own signal.
    connect(
        m_camera.get(), &QCamera::errorOccurred, this,
        [this, camera = QPointer<QCamera>(m_camera.get())](QCamera::Error error) {
            if (error != QCamera::NoError && camera && camera == m_camera.get())
                fail();
        },
        Qt::QueuedConnection);
    m_camera->start();
    m_silence.start();
    return m_camera->error() == QCamera::NoError;
}

// Qt's GStreamer backend keeps a stopped camera streaming while it sits in a capture session, and
// a camera that failed leaves its session at the end of its stream: switching off lets go of both.
void CameraFrameSource::stop()
{
    m_silence.stop();
    m_camera.reset();
    m_session.reset();
}

bool CameraFrameSource::isActive() const
{
    return m_camera && m_camera->isActive();
}

void CameraFrameSource::failUnlessListed()
{
    if (m_camera && !QMediaDevices::videoInputs().contains(m_camera->cameraDevice()))
        fail();
}

void CameraFrameSource::fail()
{
    stop();
    Q_EMIT failed();
}

void CameraFrameSource::takeFrame(const QVideoFrame &frame)
{
    if (!isActive() || !frame.isValid())
        return; // a frame still queued when the camera was switched off
    m_silence.start();
    const QImage image = frame.toImage();
    if (!image.isNull())
        Q_EMIT frameReady(image);
}

std::unique_ptr<FrameSource> MakeCameraFrameSource()
{
    return std::make_unique<CameraFrameSource>();
}
