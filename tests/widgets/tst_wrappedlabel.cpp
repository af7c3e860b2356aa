#include "widgets/WrappedLabel.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTest>

// A wrapped label is measured as a QLabel with the same text wraps, so a layout places it alike: its
// preferred size and its height at any width, for short and long texts, after a change of text and
// of font; and it never asks to be narrower than its longest word.
class TestWrappedLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void measuredAsAWrappingQLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("indent");
        QTest::newRow("one word") << QStringLiteral("Acesso") << 10 << -1;
        QTest::newRow("one line") << QStringLiteral("Choose your teacher.") << 10 << -1;
        QTest::newRow("a paragraph")
            << QStringLiteral(
                   "Escolha o nome do seu professor ou digite o código que ele informou no primeiro "
                   "acesso; em seguida, clique ou toque no botão.")
            << 9 << -1;
        QTest::newRow("two paragraphs, laid out")
            << QStringLiteral("Choose your teacher.\nThen click or tap the button on the right.") << 12 << -1;
        QTest::newRow("a paragraph, large, indented")
            << QStringLiteral(
                   "Click or tap the button on the right to take the Test on the school network, or the "
                   "one in the middle to take the EXAMPLE TEST.")
            << 20 << 2;
    }

    // Measured first with another text and the default font, so that sizes kept from before a change
    // would show.
    void measuredAsAWrappingQLabel()
    {
        QFETCH(QString, text);
        QFETCH(int, pointSize);
        QFETCH(int, indent);
        QLabel plain;
        plain.setWordWrap(true);
        WrappedLabel wrapped;
        const auto both = [&](const auto &change) {
            change(plain);
            change(wrapped);
            compare(wrapped, plain);
        };
        both([&](QLabel &label) {
            label.setIndent(indent);
            label.setText(QStringLiteral("An earlier text, measured and then replaced by another one."));
        });
        both([&](QLabel &label) { label.setText(text); });
        both([&](QLabel &label) {
            QFont font = label.font();
            font.setPointSize(pointSize);
            label.setFont(font);
        });
    }

private:
    static void compare(const WrappedLabel &wrapped, const QLabel &plain)
    {
        QCOMPARE(wrapped.sizeHint(), plain.sizeHint());
        for (int width : {40, 120, 205, 380, 2000})
            QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
        const QFontMetrics metrics(wrapped.font());
        for (const QString &word : wrapped.text().split(QRegularExpression(QStringLiteral("\\s"))))
            QVERIFY(wrapped.minimumSizeHint().width() >= metrics.horizontalAdvance(word));
        QCOMPARE(wrapped.minimumSizeHint().height(), metrics.height());
    }
};

QTEST_MAIN(TestWrappedLabel)
#include "tst_wrappedlabel.moc"
