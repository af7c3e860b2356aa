#include "ScreenStates.h"
#include "TextSpots.h"
#include "app/ClientWindow.h"
#include "markup/Contrast.h"
#include "screen/TFormDom.h"

#include <QTemporaryDir>
#include <QTest>

// Every text the window shows, in every state the screens tool renders, against the colour around it.
class TestScreenContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
        PrepareClient();
    }

    void textsAreReadable()
    {
        QStringList faults;
        VisitScreenStates(AllScreenStates(), [&](const ScreenState &state, TFormDom &window) {
            const QImage picture = window.grab().toImage();
            for (const TextSpot &spot : TextSpots(window, picture)) {
                const double ratio = ContrastRatio(spot.Colour, spot.Backdrop);
                const QString where =
                    QStringLiteral("%1: %2 \"%3\"").arg(state.FileName, spot.Name, spot.Text);
                // A text drawn in another colour than its control says would be measured wrongly.
                if (!spot.ColourSeen)
                    faults << where + QStringLiteral(" is not drawn in %1").arg(spot.Colour.name());
                else if (ratio < ReadableContrast)
                    faults << where + QStringLiteral(" %1 on %2 = %3")
                                          .arg(spot.Colour.name(), spot.Backdrop.name())
                                          .arg(ratio, 0, 'f', 2);
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestScreenContrast)
#include "tst_screen_contrast.moc"
