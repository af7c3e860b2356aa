// render-icon: draws an SVG picture into a square PNG, for icon themes that want fixed sizes.
// Usage: render-icon PICTURE.svg SIZE OUTPUT.png
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const char *problem, const char *argument)
{
    std::fprintf(stderr, "render-icon: %s: %s\n", argument, problem);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: render-icon PICTURE.svg SIZE OUTPUT.png\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid())
        return fail("not a readable SVG picture", argv[1]);
    bool isNumber = false;
    const int size = QByteArray(argv[2]).toInt(&isNumber);
    if (!isNumber || size <= 0)
        return fail("not a positive size", argv[2]);

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG"))
        return fail("cannot be written", argv[3]);
    return 0;
}
