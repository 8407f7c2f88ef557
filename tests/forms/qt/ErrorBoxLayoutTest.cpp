/*
 * Checks the error box's text with real Qt fonts and layout, where the string tests cannot see the
 * outcome. One test lays out quoted texts of several scripts and compares cursor positions; the
 * other squeezes a huge message into 600 pixels and looks for damage at the cut.
 */
#include "forms/ErrorMessage.h"
#include "forms/qt/ErrorBox.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>

// How the Qt error box lays out its text.
class ErrorBoxLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void OwnWordsReadLeftToRight_data();
    void OwnWordsReadLeftToRight();
    void LongMessageShortenedInTheMiddle();
};

// Qt Test pairs this with the test by the suffix _data and runs the test once for each row.
void ErrorBoxLayoutTest::OwnWordsReadLeftToRight_data()
{
    QTest::addColumn<QString>("quoted");
    QTest::newRow("Latin") << "abc";
    QTest::newRow("Hebrew") << "\u05E9\u05DC\u05D5\u05DD";
    QTest::newRow("Arabic and digits") << "\u0645\u0631\u062D\u0628\u0627 12";
    QTest::newRow("right-to-left override") << "\u202E12";
    QTest::newRow("right-to-left isolate") << "\u2067\u05D0";
}

// Laid out as the box lays it out, every character of "' ist kein
// gültiger Integerwert." stands right of the one before it.
void ErrorBoxLayoutTest::OwnWordsReadLeftToRight()
{
    QFETCH(QString, quoted);
    const QString Own = QStringLiteral("' ist kein gültiger Integerwert.");
    // The full stop is chopped off because ErrorBoxText adds it again.
    const QString Text = QString::fromStdString(ErrorBoxText(("'" + quoted + Own.chopped(1)).toStdString()));
    // Wide enough that these short messages are not shortened.
    const QString Shown = DisplayedMessage(Text, QFontMetrics(QGuiApplication::font()), 10000);
    QTextLayout Layout(Shown, QGuiApplication::font());
    Layout.beginLayout();
    const QTextLine Line = Layout.createLine();
    Layout.endLayout();
    // Counted from the end: a direction mark or a control written out, such as <RLO>, changes the
    // length of what stands in front.
    const qsizetype OwnStart = Shown.size() - Own.size();
    QCOMPARE(Shown.mid(OwnStart), Own);
    for (qsizetype I = OwnStart; I + 1 < Shown.size(); ++I)
        QVERIFY2(Line.cursorToX(int(I)) < Line.cursorToX(int(I + 1)), qPrintable(QString::number(I - OwnStart)));
}

void ErrorBoxLayoutTest::LongMessageShortenedInTheMiddle()
{
    const QFontMetrics Metrics(QGuiApplication::font());
    // Astral characters on both sides of every cut: no half pair may survive.
    const QString Pasted = QString(50000, u'7') + QStringLiteral("\U0001F600").repeated(25000);
    const QString Message = "'" + Pasted + "' ist kein gültiger Integerwert.";
    const QString Shown = DisplayedMessage(Message, Metrics, 600);
    QVERIFY(Metrics.horizontalAdvance(Shown) <= 600);
    QVERIFY(Shown.startsWith("'777"));
    QVERIFY(Shown.endsWith("' ist kein gültiger Integerwert."));
    QVERIFY(Shown.contains(u'\u2026'));
    // A high surrogate takes its partner along through ++I, so a low one met in the else branch
    // has lost its other half. The range check comes first and keeps at() within the string.
    for (qsizetype I = 0; I < Shown.size(); ++I) {
        if (Shown.at(I).isHighSurrogate())
            QVERIFY(I + 1 < Shown.size() && Shown.at(++I).isLowSurrogate());
        else
            QVERIFY(!Shown.at(I).isLowSurrogate());
    }
}

QTEST_MAIN(ErrorBoxLayoutTest)
#include "ErrorBoxLayoutTest.moc"
