#include "CameraFrameSource.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QVideoFrame>

namespace {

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
    m_session.setVideoSink(&m_sink);
    // The sink may be fed on the camera's thread: the frame reaches this object's thread queued.
    connect(&m_sink, &QVideoSink::videoFrameChanged, this, &CameraFrameSource::takeFrame);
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
    if (!m_camera) {
        m_camera = std::make_unique<QCamera>(device);
        m_session.setCamera(m_camera.get());
        connect(m_camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error error) {
            if (error == QCamera::NoError)
                return;
            stop();
            Q_EMIT failed();
        });
    }
    m_camera->start();
    return m_camera->error() == QCamera::NoError;
}

void CameraFrameSource::stop()
{
    if (m_camera)
        m_camera->stop();
}

bool CameraFrameSource::isActive() const
{
    return m_camera && m_camera->isActive();
}

void CameraFrameSource::takeFrame(const QVideoFrame &frame)
{
    if (!isActive() || !frame.isValid())
        return; // a frame still queued when the camera was switched off
    const QImage image = frame.toImage();
    if (!image.isNull())
        Q_EMIT frameReady(image);
}

std::unique_ptr<FrameSource> MakeCameraFrameSource()
{
    return std::make_unique<CameraFrameSource>();
}
