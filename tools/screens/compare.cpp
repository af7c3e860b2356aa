// compare-screens BEFORE_FOLDER AFTER_FOLDER: compares the PNG files of two renderings, picture by
// picture, and names those that differ with the box of their differing pixels, so a change of the
// window's code can be shown to leave its looks as they were. Exits 1 when any picture differs or
// is missing on either side.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QTextStream>

namespace {
// The box around the pixels that differ; empty when the pictures are the same.
QRect differingBox(const QImage &before, const QImage &after)
{
    QRect box;
    for (int y = 0; y < before.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x)
            if (a[x] != b[x])
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

QString compared(const QString &beforePath, const QString &afterPath)
{
    const QImage before = QImage(beforePath).convertToFormat(QImage::Format_ARGB32);
    const QImage after = QImage(afterPath).convertToFormat(QImage::Format_ARGB32);
    if (after.isNull())
        return QStringLiteral("missing after");
    if (before.size() != after.size())
        return QStringLiteral("size %1x%2 became %3x%4")
            .arg(before.width())
            .arg(before.height())
            .arg(after.width())
            .arg(after.height());
    const QRect box = differingBox(before, after);
    if (box.isEmpty())
        return {};
    return QStringLiteral("differs in %1x%2 at (%3,%4)")
        .arg(box.width())
        .arg(box.height())
        .arg(box.x())
        .arg(box.y());
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QTextStream out(stdout);
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: compare-screens BEFORE_FOLDER AFTER_FOLDER\n";
        return 2;
    }
    const QDir before(arguments.at(1));
    const QDir after(arguments.at(2));
    const QStringList filter{QStringLiteral("*.png")};
    QStringList names = before.entryList(filter, QDir::Files, QDir::Name);
    for (const QString &name : after.entryList(filter, QDir::Files, QDir::Name))
        if (!names.contains(name))
            names.append(name);
    int differing = 0;
    for (const QString &name : names) {
        const QString outcome = before.exists(name) ? compared(before.filePath(name), after.filePath(name))
                                                    : QStringLiteral("missing before");
        if (outcome.isEmpty())
            continue;
        out << name << ": " << outcome << '\n';
        ++differing;
    }
    out << "compare-screens: " << names.size() - differing << " same, " << differing << " differing\n";
    return differing == 0 ? 0 : 1;
}
