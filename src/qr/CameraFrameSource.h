// Frames of the workstation's camera (the back one when there is a choice), delivered on the main
// thread as images.
#pragma once

#include "qr/FrameSource.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>
#include <QVideoSink>

#include <memory>

class CameraFrameSource : public FrameSource
{
    Q_OBJECT

public:
    explicit CameraFrameSource(QObject *parent = nullptr);
    ~CameraFrameSource() override;

    bool start() override;
    void stop() override;
    bool isActive() const override;

private:
    void takeFrame(const QVideoFrame &frame);
    void failUnlessListed();
    void fail();

    QVideoSink m_sink;
    QMediaDevices m_devices;
    QTimer m_silence;
    // Made anew at each start: see stop().
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
};
