// Where camera frames come from, behind a small interface: the camera on a workstation, a fake in
// tests.
#pragma once

#include <QImage>
#include <QObject>

#include <memory>

class FrameSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Switches the source on; false when it cannot deliver frames at all (no camera).
    virtual bool start() = 0;
    // Switches the source off; no frame follows. Harmless when already off.
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

Q_SIGNALS:
    // A whole frame, on the thread the source lives in.
    void frameReady(const QImage &frame);
    // The source stopped on an error of its own after a successful start.
    void failed();
};

// The workstation's camera as a frame source.
std::unique_ptr<FrameSource> MakeCameraFrameSource();
