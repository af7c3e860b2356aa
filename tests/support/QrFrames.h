// Camera-like frames for tests and benchmarks: QR codes encoded with ZXing-cpp's own writer, drawn
// on a grey frame, optionally scaled, turned and spoiled with noise.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QString>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

inline QImage QrCodeImage(const QString &text, int side)
{
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                      .setMargin(4)
                                      .encode(text.toStdString(), side, side);
    QImage image(bits.width(), bits.height(), QImage::Format_RGB32);
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            image.setPixel(x, y, bits.get(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
}

struct FrameLook {
    int codeSide = 300; // pixels of the code on the frame
    qreal degrees = 0;  // turned about its centre
    int noise = 0;      // each pixel moved by up to this much, up or down
    QSize frame{1280, 720};
};

// A frame with the code in its middle; an empty text draws no code.
inline QImage CameraFrame(const QString &text, const FrameLook &look = {})
{
    QImage frame(look.frame, QImage::Format_RGB32);
    frame.fill(qRgb(150, 150, 150));
    if (!text.isEmpty()) {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(frame.width() / 2.0, frame.height() / 2.0);
        painter.rotate(look.degrees);
        const QImage code = QrCodeImage(text, look.codeSide);
        painter.drawImage(QPointF(-code.width() / 2.0, -code.height() / 2.0), code);
    }
    if (look.noise > 0) {
        QRandomGenerator random(7); // the same noise every run
        for (int y = 0; y < frame.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(frame.scanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                const int grey = qBound(0, qGray(line[x]) + random.bounded(-look.noise, look.noise + 1), 255);
                line[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return frame;
}
