#include "forms/ApplicationTitle.h"
#include "forms/ErrorMessage.h"
#include "forms/qt/ErrorBox.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

class ErrorTextTest : public QObject {
    Q_OBJECT

private slots:
    void TitleFromExecutablePath_data();
    void TitleFromExecutablePath();
    void FullStop_data();
    void FullStop();
    void ControlCharactersShownVisibly();
    void LongMessageShortenedInTheMiddle();
};

void ErrorTextTest::TitleFromExecutablePath_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("title");
    QTest::newRow("unix path") << QByteArray("/usr/bin/pZorbix") << QByteArray("pzorbix");
    QTest::newRow("windows path") << QByteArray("C:\\Programme\\Zorbix\\PZORBIX.EXE") << QByteArray("Pzorbix");
    QTest::newRow("first dot ends it") << QByteArray("/opt/z/Mein.Programm.exe") << QByteArray("Mein");
    QTest::newRow("dot in folder only") << QByteArray("/opt/v1.0/Zorbix") << QByteArray("Zorbix");
    QTest::newRow("mixed separators") << QByteArray("C:/a\\b/KLEIN") << QByteArray("Klein");
    QTest::newRow("no folder") << QByteArray("Zorbix") << QByteArray("Zorbix");
    QTest::newRow("umlauts lowered") << QByteArray("/x/ÜBUNG") << QByteArray("Übung");
    QTest::newRow("starts with dot") << QByteArray("/x/.hidden") << QByteArray("");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void ErrorTextTest::TitleFromExecutablePath()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, title);
    QCOMPARE(QByteArray::fromStdString(::TitleFromExecutablePath(path.toStdString())), title);
}

void ErrorTextTest::FullStop_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("conversion") << QByteArray("'abc' ist kein gültiger Integerwert")
                                << QByteArray("'abc' ist kein gültiger Integerwert.");
    QTest::newRow("empty stays empty") << QByteArray("") << QByteArray("");
    QTest::newRow("full stop") << QByteArray("Fertig.") << QByteArray("Fertig.");
    QTest::newRow("exclamation") << QByteArray("Achtung!") << QByteArray("Achtung!");
    QTest::newRow("question") << QByteArray("Wirklich?") << QByteArray("Wirklich?.");
    QTest::newRow("hyphen sorts before") << QByteArray("a-") << QByteArray("a-");
    QTest::newRow("slash sorts after") << QByteArray("a/") << QByteArray("a/.");
    QTest::newRow("digit") << QByteArray("42") << QByteArray("42.");
    QTest::newRow("blank") << QByteArray("a ") << QByteArray("a ");
    QTest::newRow("umlaut") << QByteArray("schön") << QByteArray("schön.");
    QTest::newRow("non-Latin") << QByteArray("数") << QByteArray("数.");
}

void ErrorTextTest::FullStop()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(MessageWithFullStop(message.toStdString())), shown);
}

void ErrorTextTest::ControlCharactersShownVisibly()
{
    const QFontMetrics Metrics(QGuiApplication::font());
    QCOMPARE(DisplayedMessage(QStringLiteral("'a\tb\nc\x7f' x"), Metrics, 10000),
             QStringLiteral("'a\u2409b\u240Ac\u2421' x"));
    QCOMPARE(DisplayedMessage(QStringLiteral("a\u2028b"), Metrics, 10000), QStringLiteral("a\u2424b"));
}

void ErrorTextTest::LongMessageShortenedInTheMiddle()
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
    for (qsizetype I = 0; I < Shown.size(); ++I) {
        if (Shown.at(I).isHighSurrogate())
            QVERIFY(I + 1 < Shown.size() && Shown.at(++I).isLowSurrogate());
        else
            QVERIFY(!Shown.at(I).isLowSurrogate());
    }
}

QTEST_MAIN(ErrorTextTest)
#include "ErrorTextTest.moc"
